// Elastic supports of the foundation: every meshed slab and every generated beam that carries a
// foundation stiffness gets vertical springs at its nodes in proportion to the area or length each
// node stands for; the horizontal movement of those nodes is restrained or held by weaker
// horizontal springs, as a design-control key decides. The mesh points of basement walls are made
// nodes here as well, so that the soil loads of the walls find them.
#include "generation/calcinfo/CalcInfoSettings.h"
#include "generation/driver/CPProcSS.h"
#include "model/AnalysisIds.h"
#include "model/Beam.h"
#include "model/BeamElement.h"
#include "model/DataStore.h"
#include "model/PlateMesh.h"
#include "model/Slab.h"
#include "model/Wall.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <set>
#include <vector>

namespace {

constexpr const wchar_t* kHorizontalKey = L"强制约束基础节点的面内平动";
constexpr float kNoStiffness = 0.001f;
constexpr double kHorizontalShare = 0.05;  // horizontal springs against the vertical ones
constexpr float kAligned = 0.9992f;        // |cos| above which an axis counts as a global one
constexpr int32_t kAnyPosition = -1;       // find-or-add accepts the node the index finds
constexpr int kRestraintFloorSlots = 500;

enum Dof { kUX = 0, kUY = 1, kUZ = 2 };
constexpr std::size_t kFirstFlag = 2;  // constraint record: master, spare value, then UX..RZ

// How the horizontal movement of a foundation node is treated: 1 restrained, 0 free with horizontal
// springs; any other value is written into the flags as it stands and adds no springs.
struct HorizontalTreatment {
  int32_t flag = 1;
  bool springs() const { return flag == 0; }
};

class FoundationSupports {
 public:
  FoundationSupports(CPDataSS& store, HorizontalTreatment treatment)
      : store_(store),
        treatment_(treatment),
        counters_(static_cast<std::size_t>(std::max(kRestraintFloorSlots, store.floorCount + 1)), 0) {
    store_.MaxNodeIndexPerFloor(store_.nodes, counters_.data());
  }

  void SupportSlab(CPSB& slab);
  void SupportBeam(const CPBE& beam);
  void MakeWallMeshNodes(const CPWA& wall);

 private:
  // A new node (of the plate's floor and tower) at position, or the node already there; 0 when the
  // floor has no counter or its id range is used up.
  int32_t NodeAt(const CPPlate& plate, const Point3f& position);
  // Sets the horizontal flags of the node's restraint record (made when missing) as the treatment
  // says; a flag already set stays set, so that no restraint the model holds is lost.
  void RestrainHorizontally(int32_t node);
  // Adds the vertical stiffness, and the horizontal ones when the treatment asks for springs.
  void AddSprings(int32_t node, double vertical);

  CPDataSS& store_;
  HorizontalTreatment treatment_;
  std::vector<int> counters_;
  std::set<int32_t> beamRestrainedNodes_;  // restraint records made by the beam pass
};

int32_t FoundationSupports::NodeAt(const CPPlate& plate, const Point3f& position) {
  if (plate.floor < 0 || static_cast<std::size_t>(plate.floor) >= counters_.size()) return 0;
  CPJD node;
  node.floor = plate.floor;
  node.tower = plate.tower;
  node.SetPosition(position);
  const int32_t id = store_.FindOrAddNode(node, counters_[static_cast<std::size_t>(plate.floor)], kAnyPosition);
  return id > 0 ? id : 0;
}

void FoundationSupports::RestrainHorizontally(int32_t node) {
  const auto [entry, made] = store_.nodeConstraints.try_emplace(node);
  kvq::model::NodeConstraint& record = entry->second;
  for (const std::size_t dof : {kFirstFlag + kUX, kFirstFlag + kUY})
    if (made || treatment_.flag != 0) record[dof] = treatment_.flag;
}

void FoundationSupports::AddSprings(int32_t node, double vertical) {
  kvq::model::DofValues& springs = store_.nodeSprings[node];
  springs[kUZ] += vertical;
  if (treatment_.springs()) {
    springs[kUX] += kHorizontalShare * vertical;
    springs[kUY] += kHorizontalShare * vertical;
  }
}

void FoundationSupports::SupportSlab(CPSB& slab) {
  kvq::model::Axis3f axisX{}, axisY{}, normal{};
  float deviation = 0.0f;
  slab.LocalAxes(axisX, axisY, normal, deviation);
  std::vector<int32_t> loop;
  slab.BoundaryNodeLoop(loop);
  const Point3f origin = loop.empty() ? Point3f{} : store_.GetNodeCoord(loop.front());
  const bool flatAndAligned = std::fabs(normal[2]) > kAligned && std::fabs(axisX[0]) > kAligned;

  CPSup& mesh = *slab.mesh;
  for (kvq::model::MeshPoint& point : mesh.points) {
    if (point.nodeId != 0) continue;
    const Point3f position = flatAndAligned ? Point3f{point.x, point.y, origin.z}
                                            : Point3f{origin.x + point.x * axisX[0] + point.y * axisY[0],
                                                      origin.y + point.x * axisX[1] + point.y * axisY[1],
                                                      origin.z + point.x * axisX[2] + point.y * axisY[2]};
    point.nodeId = NodeAt(slab, position);
  }
  for (const kvq::model::MeshPoint& point : mesh.points)
    if (point.nodeId != 0) RestrainHorizontally(point.nodeId);

  const double stiffness = slab.specialValue;  // per m²
  for (std::size_t face = 0; face < mesh.faces.size(); ++face) {
    const kvq::model::MeshFace& record = mesh.faces[face];
    if (record.pointCount <= 0) continue;
    const double area = MeshFaceArea(mesh, static_cast<int>(face + 1));  // mm²
    const double share = area * 1e-6 * stiffness / record.pointCount;
    for (int k = 0; k < record.pointCount; ++k) {
      const int number = record.points[static_cast<std::size_t>(k)];
      if (number < 1 || static_cast<std::size_t>(number) > mesh.points.size()) continue;
      const int32_t node = mesh.points[static_cast<std::size_t>(number - 1)].nodeId;
      if (node != 0) AddSprings(node, share);
    }
  }
}

// Each element end takes the element's length share. A node whose restraint record came from the
// slabs or from the engineer's supports is left to them; a node first met by this pass takes the
// share of every element that ends there, so that the node between two elements gets both.
void FoundationSupports::SupportBeam(const CPBE& beam) {
  for (const CPBeamEle* element : beam.segments) {
    if (element == nullptr) continue;
    const double share = element->Length(0) * 0.001 * beam.extraValue;
    for (const int32_t node : {element->nodeI, element->nodeJ}) {
      const bool restrained = store_.nodeConstraints.contains(node);
      if (restrained && !beamRestrainedNodes_.contains(node)) continue;
      if (!restrained) {
        RestrainHorizontally(node);
        beamRestrainedNodes_.insert(node);
      }
      AddSprings(node, share);
    }
  }
}

void FoundationSupports::MakeWallMeshNodes(const CPWA& wall) {
  std::vector<Point3f> positions;
  wall.MeshNodeCoords(positions);
  std::vector<kvq::model::MeshPoint>& points = wall.mesh->points;
  for (std::size_t k = 0; k < points.size() && k < positions.size(); ++k)
    if (points[k].nodeId == 0) points[k].nodeId = NodeAt(wall, positions[k]);
}

}  // namespace

void CPProcSS::RestrainFoundationNodes() {
  const HorizontalTreatment treatment{static_cast<int32_t>(kvq::gen::DecimalDesignKey(kHorizontalKey, L"1"))};
  FoundationSupports supports(*data, treatment);
  for (auto& [id, slab] : data->slabs)
    if (slab.mesh && std::fabs(slab.specialValue) >= kNoStiffness) supports.SupportSlab(slab);
  for (const auto& [id, beam] : data->beams)
    if (beam.numberOnFloor < 0 && std::fabs(beam.extraValue) >= kNoStiffness) supports.SupportBeam(beam);
  for (const auto& [id, wall] : data->walls)
    if (wall.mesh && wall.basementKind != 0) supports.MakeWallMeshNodes(wall);
}
