// After the walls are meshed: the nodes along the bottom of a wall that stands on base supports
// become base nodes and take over the support data of its bottom corners, and every node of a meshed
// slab's boundary line that was derived from another grid line is joined by a rigid bar to the
// nearest node of that line.
#include "building/Parameters.h"
#include "generation/driver/CPProcSS.h"
#include "generation/loading/ElementMaterials.h"
#include "generation/meshing/MeshingSteps.h"
#include "model/Brace.h"
#include "model/Column.h"
#include "model/DataStore.h"
#include "model/GridLine.h"
#include "model/Slab.h"
#include "model/Wall.h"
#include "specrecords/SpecialDefinitions.h"

#include <algorithm>
#include <cmath>
#include <set>
#include "building/MemberKinds.h"

namespace {

constexpr int kBaseElevationParameter = 109;  // m
constexpr int32_t kBaseSupport = 1;
constexpr int32_t kBaseOnWall = 3;
constexpr float kCarriesLoad = 0.001f;
constexpr double kFree = -9999.0;
constexpr int32_t kRigidBar = 2;
constexpr int32_t kRigidBarSize = 300;
constexpr int32_t kFloorSlots = 501;

// The support data of a wall's bottom corners handed to the nodes between them.
void MakeBottomNodesBaseNodes(CPDataSS& store, const CPWA& wall, const std::set<int32_t>& excluded) {
  using namespace kvq::model;
  const int32_t f = wall.corners[kBottomI], g = wall.corners[kBottomJ];
  const CPJD* nodeF = store.FindNode(f);
  const CPJD* nodeG = store.FindNode(g);
  const bool baseF = nodeF != nullptr && nodeF->kind == kBaseSupport;
  const bool baseG = nodeG != nullptr && nodeG->kind == kBaseSupport;
  if (!baseF && !baseG) return;

  const auto dofF = store.nodeDofValues.find(f), dofG = store.nodeDofValues.find(g);
  const bool displaced = dofF != store.nodeDofValues.end() || dofG != store.nodeDofValues.end();
  auto prescribed = [&](auto at) {
    DofValues values{};
    if (at != store.nodeDofValues.end())
      for (std::size_t k = 0; k < values.size(); ++k) values[k] = at->second[k] == kFree ? 0.0 : at->second[k];
    return values;
  };
  const DofValues pf = prescribed(dofF), pg = prescribed(dofG);
  const double length = displaced ? wall.PlanLength() : 0.0;
  const Point3f from = store.GetNodeCoord(f);

  std::vector<int32_t> bottom;
  wall.EdgeNodes(kBottomEdge, bottom);
  for (int32_t n : bottom) {
    if (n == f || n == g) continue;
    CPJD* node = store.FindNode(n);
    if (node == nullptr) continue;
    if (!(baseF && baseG) && (excluded.count(n) != 0 || node->deadTotal > kCarriesLoad)) continue;
    node->kind = kBaseOnWall;
    if (displaced) {
      // A wall of no length puts every node at its start.
      const Point3f at = store.GetNodeCoord(n);
      const double a = length > 0.0 ? std::sqrt(std::pow(static_cast<double>(at.x) - from.x, 2) +
                                                std::pow(static_cast<double>(at.y) - from.y, 2) +
                                                std::pow(static_cast<double>(at.z) - from.z, 2)) /
                                          length
                                    : 0.0;
      DofValues& values = store.nodeDofValues[n];
      for (std::size_t k = 0; k < values.size(); ++k) values[k] = (1.0 - a) * pf[k] + a * pg[k];
    }
    if (store.nodeConstraints.count(f) != 0 && store.nodeConstraints.count(g) != 0)
      store.nodeConstraints[n] = store.nodeConstraints.at(f);
    if (store.nodeLinks.Contains(f) && store.nodeLinks.Contains(g)) store.nodeLinks.Put(n, *store.nodeLinks.Find(f));
    if (store.nodeAxes.count(f) != 0 && store.nodeAxes.count(g) != 0) store.nodeAxes[n] = store.nodeAxes.at(f);
  }
}

// The nodes of a grid line from node i through its list to node j.
std::vector<int32_t> LineNodes(const CPWG& line, const std::vector<int>& list) {
  std::vector<int32_t> nodes{line.nodeI};
  nodes.insert(nodes.end(), list.begin(), list.end());
  nodes.push_back(line.nodeJ);
  return nodes;
}

void AddRigidBars(CPProcSS& pipeline, const CPSB& slab, const CPWG& line, const CPWG& linked,
                  std::vector<int>& counters) {
  CPDataSS& store = *pipeline.data;
  const auto ownList = pipeline.memberDivisionNodes.find(line.id);
  const auto linkedList = pipeline.memberDivisionNodes.find(linked.id);
  if (ownList == pipeline.memberDivisionNodes.end() || linkedList == pipeline.memberDivisionNodes.end()) return;
  const std::vector<int32_t> a = LineNodes(line, ownList->second), b = LineNodes(linked, linkedList->second);

  std::map<int32_t, int32_t> partners;
  for (int32_t node : a) {
    if (std::find(b.begin(), b.end(), node) != b.end() || partners.count(node) != 0) continue;
    const Point3f p = store.GetNodeCoord(node);
    int32_t best = 0;
    double bestDistance = 0.0;
    for (int32_t other : b) {
      const Point3f q = store.GetNodeCoord(other);
      const double dx = static_cast<double>(q.x) - p.x, dy = static_cast<double>(q.y) - p.y;
      const double d = dx * dx + dy * dy;
      if (best == 0 || d < bestDistance || (d == bestDistance && other < best)) {
        best = other;
        bestDistance = d;
      }
    }
    partners[node] = best;
  }
  if (slab.floor < 0 || slab.floor >= static_cast<int32_t>(counters.size())) return;
  for (const auto& [from, to] : partners) {
    CPWG bar;
    bar.floor = slab.floor;
    bar.tower = slab.tower;
    bar.numberOnFloor = 0;
    bar.nodeI = from;
    bar.nodeJ = to;
    const int32_t id = store.AddGridLine(bar, counters[static_cast<std::size_t>(slab.floor)]);
    if (id <= 0 || store.columns.Contains(id)) continue;
    CPBR brace;
    brace.id = id;
    brace.floor = slab.floor;
    brace.tower = slab.tower;
    brace.gridLine = &store.gridLines.at(id);
    const auto section = store.sections.find(store.FindOrAddSect(kBraceKind, kRigidBarSize, kRigidBarSize));
    brace.section = section != store.sections.end() ? &section->second : nullptr;
    brace.extraFlag = kRigidBar;
    store.AddBrace(brace);
    if (CPBR* stored = store.braces.Find(id)) AssignElementMaterial(pipeline, *stored);
  }
}

}  // namespace

void PostMeshWalls(CPProcSS& pipeline) {
  CPDataSS& store = *pipeline.data;
  const float base = kvqGetPvel(kBaseElevationParameter)->Float() * 1000.0f;
  std::set<int32_t> excluded;
  for (const auto& [id, wall] : store.walls) {
    MakeBottomNodesBaseNodes(store, wall, excluded);
    const CPJD* topI = store.FindNode(wall.corners[kvq::model::kTopI]);
    if (topI != nullptr && base >= topI->z) {
      std::vector<int32_t> top;
      wall.EdgeNodes(kvq::model::kTopEdge, top);
      excluded.insert(top.begin(), top.end());
    }
  }

  std::vector<int> counters(static_cast<std::size_t>(std::max(kFloorSlots, store.floorCount + 1)), 0);
  store.MaxNodeIndexPerFloor(store.gridLines, counters.data());
  for (const auto& [id, slab] : store.slabs) {
    if (!slab.mesh || slab.skinFlag != 0) continue;
    for (int32_t lineId : slab.boundary) {
      const CPWG* line = store.FindGridLine(lineId);
      if (line == nullptr || line->pairedLine == 0) continue;
      const CPWG* linked = store.FindGridLine(line->pairedLine);
      if (linked == nullptr) continue;
      const CPWG lineCopy = *line, linkedCopy = *linked;  // adding grid lines may move the stored ones
      AddRigidBars(pipeline, slab, lineCopy, linkedCopy, counters);
    }
  }
}
