// Slabs carried as shells, their boundary nodes and their outline in their own plane.
#include "export/abaqus/model/SlabGeometry.h"

#include "building/Parameters.h"
#include "export/abaqus/model/DataModel.h"
#include "export/abaqus/model/FeaInfoReader.h"
#include "model/DataStore.h"
#include "model/Slab.h"
#include "services/GeometryHelpers.h"

#include <cmath>

namespace kvq::abaqus {

namespace {

// Decides which slabs are carried as shells and supplies the boundary, side lengths, area and unit
// weight needed to weigh them. SlabPlaneOutline takes neighbouring ids in its node list as the
// ends of a side, so it needs the chain order that SlabBoundaryNodes gives.
constexpr int kBoundaryFromGridLinesParameter = 646;
constexpr int kConcreteUnitWeightParameter = 801;

}  // namespace

bool IsShellSlab(const DataModel& model, const CPSB& slab) {
  if (slab.slabKind == 0 || slab.thickness <= 0 || model.m_nRigidFloorMode == kForcedRigidFloors) return false;
  // Every mode other than coupling accepts the slab at this point, meshed or not.
  return model.m_nRigidFloorMode != kCouplingRigidFloors || (slab.slabKind != kRigidSlabKind && slab.mesh != nullptr);
}

std::vector<int> SlabBoundaryNodes(const CPDataSS& store, const CPSB& slab, const std::set<int>& excludedLines) {
  std::vector<int> nodes;
  if (kvqGetPvel(kBoundaryFromGridLinesParameter)->Int() != 0) {
    // The generation run keeps no table of the nodes inside the grid lines: the lines' end nodes.
    FeaInfoReader::PlateBoundaryNodes(store, slab, SplitGridLineTable{}, nodes, excludedLines);
  } else {
    std::vector<int32_t> loop;
    slab.BoundaryNodeLoop(loop);
    nodes.assign(loop.begin(), loop.end());
  }
  return nodes;
}

SlabOutline SlabPlaneOutline(const CPDataSS& store, const CPSB& slab, const std::vector<int>& nodes) {
  SlabOutline outline;
  if (nodes.empty()) return outline;
  kvq::model::Axis3f e1{}, e2{}, normal{};
  slab.GetLocalAxes(e1, e2, normal);
  const Point3f origin = store.GetNodeCoord(nodes.front());
  std::vector<double> u, v;
  for (int id : nodes) {
    // Offsets from the first node are taken in double, before projection, so large site
    // coordinates do not cost precision.
    const Point3f p = store.GetNodeCoord(id);
    const double d[3] = {double(p.x) - origin.x, double(p.y) - origin.y, double(p.z) - origin.z};
    u.push_back(e1[0] * d[0] + e1[1] * d[1] + e1[2] * d[2]);
    v.push_back(e2[0] * d[0] + e2[1] * d[1] + e2[2] * d[2]);
  }
  // The sign only tells which way round the boundary runs, so it is dropped.
  outline.area = std::fabs(PolygonSignedArea(static_cast<int>(u.size()), u.data(), v.data()));
  for (std::size_t k = 0; k < u.size(); ++k) {
    // The last node wraps to the first: a 3000 by 4000 rectangle gives sides 3000, 4000, 3000,
    // 4000 and area 12,000,000.
    const std::size_t next = (k + 1) % u.size();
    outline.sides.push_back(std::hypot(u[next] - u[k], v[next] - v[k]));
  }
  return outline;
}

float ConcreteUnitWeight() { return kvqGetPvel(kConcreteUnitWeightParameter)->Float(); }

}  // namespace kvq::abaqus
