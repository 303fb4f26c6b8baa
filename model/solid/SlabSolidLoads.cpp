// The loads of a slab modelled in solids: the room's area loads shared over the top faces of the
// slab's solid elements by face area, and its point and line loads by the overlap of their
// footprints with those faces.
#include "geometry/PolygonClip.h"
#include "model/AnalysisHost.h"
#include "model/CPLoad.h"
#include "model/DataStore.h"
#include "model/Slab.h"
#include "model/solid/SolidFaceLoads.h"
#include "model/solid/SupSolid.h"
#include "resources/StringTable.h"
#include "resources/strings/ModelStringIds.h"
#include "services/LogManager.h"

#include <algorithm>
#include <cmath>

using namespace kvq::model;

namespace {

// The face's present nodes in face order with their plan polygon.
struct PlanFace {
  // Ids and polygon corners are added in pairs, so place k in one belongs to place k in the other.
  std::vector<int32_t> nodes;
  gePolygon2d polygon;
  double area = 0;  // mm²
};

// Returns one entry per face, even for a face none of whose nodes are found, so callers must check
// the node count before using a polygon.
std::vector<PlanFace> PlanFaces(const std::vector<SolidFace>& faces, const CPDataSS& store) {
  std::vector<PlanFace> out;
  for (const SolidFace& face : faces) {
    PlanFace plan;
    for (int32_t id : face)
      if (id != 0)
        if (const CPJD* node = store.FindNode(id)) {
          plan.nodes.push_back(id);
          plan.polygon.Points().emplace_back(node->x, node->y);
        }
    plan.area = plan.polygon.Area();
    out.push_back(std::move(plan));
  }
  return out;
}

// Boxes that merely touch count as overlapping. This is a cheap filter ahead of the exact polygon
// clipping.
bool BoxesOverlap(const geRect2d& a, const geRect2d& b) {
  return a.minX <= b.maxX && b.minX <= a.maxX && a.minY <= b.maxY && b.minY <= a.maxY;
}

// A positive force acts downwards, hence the minus sign on the vertical component. Each listed
// node receives the full force, so the caller divides it among the nodes first.
void LoadNodes(int32_t loadCase, double force, const std::vector<int32_t>& nodes) {
  CPLoadJD nodal;
  nodal.origin = kLoadSlabOnSolidNodes;
  nodal.components[2] = static_cast<float>(-force);
  ApplyNodalLoad(-loadCase, nodal, nodes);
}

}  // namespace

// Works in two passes: uniform area loads go to the nodes face by face, then point and line loads
// are clipped against the faces one load case at a time. Without a solid, a store or a top face
// group, nothing is loaded.
void CPSB::DistributeLoadsToSolid() {
  CPDataSS* store = CurrentAnalysisData;
  if (!solid || store == nullptr) return;
  const std::vector<SolidFace>* top = solid->FaceGroup(kSolidStartFace);
  if (top == nullptr) return;
  const std::vector<PlanFace> faces = PlanFaces(*top, *store);
  const AnalysisHostAccess& host = AnalysisHost();
  const CString head = DescriptionHead(*this);

  double slabArea = 0;
  if (numberOnFloor < 1) {
    std::vector<int32_t> loop;
    BoundaryNodeLoop(loop);
    gePolygon2d outline;
    for (int32_t id : loop) {
      Point3f p = store->GetNodeCoord(id);
      outline.Points().emplace_back(p.x, p.y);
    }
    slabArea = outline.Area();
  } else {
    slabArea = host.SlabLoadArea(floor, numberOnFloor);
  }
  double total = 0;
  for (const PlanFace& face : faces) total += face.area;
  // Written as a negation so that a NaN total is refused too; the ratio below divides by it.
  if (!(total > 0)) {
    LogWarning(LoadResString(kStrSlabSolidTopAreaZero), head.GetString());
    return;
  }
  // Keeps the room's total load when the faces cover a different area: a load area of 20 on faces
  // of 25 gives 0.8, so a pressure of 5 becomes 4 and both products are 100.
  const double ratio = slabArea / total;

  std::vector<std::pair<int32_t, double>> areaLoads;
  if (numberOnFloor >= 1) {
    const int rooms = host.RoomCount(floor);
    RoomLoadSet loads;
    // Numbers above the room count address mid slabs, counted from 1 again: with 12 rooms, number
    // 14 is mid slab 2.
    if (numberOnFloor > rooms) {
      host.MidSlabLoads(floor, numberOnFloor - rooms, loads.dead, loads.live);
    } else {
      host.RoomLoads(floor, numberOnFloor, loads);
    }
    // The self-weight lies on the faces themselves: the load area's ratio scales only the room's loads.
    const double selfWeight = host.SlabSelfWeightSwitch() != 0 ? host.SlabSelfWeight(*this) : 0.0;
    areaLoads = {{1, loads.dead * ratio + selfWeight}, {2, loads.live * ratio}, {7, loads.airDefence * ratio}};
    areaLoads.insert(areaLoads.end(), loads.custom.begin(), loads.custom.end());
  }

  // The node chains are built at most once, and only when a load case actually needs them.
  bool chainsBuilt = false;
  auto buildChains = [&] {
    if (chainsBuilt) return;
    chainsBuilt = true;
    Axis3f x{}, y{}, normal{};
    float deviation = 0;
    LocalAxes(x, y, normal, deviation);
    BuildSlabSolidNodeChains(*solid, store->nodes, x, y, normal);
  };
  for (const auto& [loadCase, pressure] : areaLoads) {
    if (std::fabs(pressure) < 1e-4) continue;
    buildChains();
    for (const PlanFace& face : faces) {
      // Each node takes an equal part of the face's load: 500 by 400 mm under a pressure of 5 is
      // 0.2 m² × 5 / 4 = 0.25 per node.
      const double k = face.nodes.size() == 4 ? 4.0 : 3.0;
      if (!face.nodes.empty()) LoadNodes(loadCase, face.area * 1e-6 * pressure / k, face.nodes);
    }
  }

  // Each pass below fetches all point and line loads of its case, so a case listed twice would
  // load the slab twice.
  std::vector<int32_t> cases;
  for (int32_t loadCase : host.SlabLoadCases(floor, numberOnFloor))
    if (std::find(cases.begin(), cases.end(), loadCase) == cases.end()) cases.push_back(loadCase);
  for (int32_t loadCase : cases) {
    buildChains();
    // Sums the shares of all loads in the case, so that a node touched by several faces or
    // footprints gets one nodal load.
    std::map<int32_t, double> accumulated;
    auto spread = [&](const FootprintLoad& load, bool line) {
      const gePolygon2d footprint(load.footprint);
      const double v = footprint.Area() * 1e-6;
      if (!(v > 0) || load.footprint.size() < 3) {
        LogWarning(LoadResString(kStrSlabLoadAreaZero), head.GetString(), loadCase);
        return;
      }
      const double firstEdge = load.footprint[0].DistanceTo(load.footprint[1]);
      // A line load is a value per metre along the footprint's first edge, a point load a total. A
      // line load of 10 on a footprint 2000 mm long and 100 mm wide has v = 0.2 and gives 10 × 2 /
      // 0.2 = 100.
      const double pressure = line ? load.value * firstEdge * 0.001 / v : load.value / v;
      const geRect2d box = footprint.RectBound();
      std::vector<double> shares(faces.size(), 0.0);
      double covered = 0;
      for (std::size_t f = 0; f < faces.size(); ++f) {
        if (faces[f].nodes.size() < 3 || !BoxesOverlap(box, faces[f].polygon.RectBound())) continue;
        const double a = geClip::RegionsArea(geClip::PolygonBoolean(geClip::BooleanOp::kIntersection, {footprint},
                                                                    {faces[f].polygon})) *
                         1e-6;
        if (a <= 0) continue;
        shares[f] += a * pressure / static_cast<double>(faces[f].nodes.size());
        covered += a;
      }
      if (!(covered > 0.001)) {
        LogWarning(LoadResString(kStrSlabLoadOffFaces), head.GetString(), loadCase);
        return;
      }
      // The part of a footprint that misses the faces is made up by the part that hits them: with
      // 0.2 m² of footprint and 0.15 m² covered, shares grow by 1.333 and the full load still
      // arrives. This needs the final covered area, hence the second loop.
      for (std::size_t f = 0; f < faces.size(); ++f)
        for (int32_t id : faces[f].nodes) accumulated[id] += v / covered * shares[f];
    };
    for (const FootprintLoad& load : host.SlabPointLoads(floor, numberOnFloor, loadCase)) spread(load, false);
    for (const FootprintLoad& load : host.SlabLineLoads(floor, numberOnFloor, loadCase)) spread(load, true);
    for (const auto& [id, force] : accumulated) LoadNodes(loadCase, force, {id});
  }
}
