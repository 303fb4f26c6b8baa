// Merges carried out on the whole model in one pass.
#include "generation/adjust/NodeMergeInterim.h"
#include "generation/driver/CPProcSS.h"
#include "model/AnalysisIds.h"
#include "model/Beam.h"
#include "model/Brace.h"
#include "model/Column.h"
#include "model/DataStore.h"
#include "model/Slab.h"
#include "model/Wall.h"
#include "specdef/records/SpecialDefinitions.h"

#include <algorithm>
#include <set>
#include <vector>

namespace kvq::gen::interim {

namespace {

constexpr std::size_t kLeastEdges = 3;

// The node a merged node ends in: its target, that target's target, and so on (a loop ends where it
// closes).
int32_t FinalSurvivor(const NodeMergeMap& map, int32_t node) {
  std::set<int32_t> seen{node};
  for (auto next = map.find(node); next != map.end() && seen.insert(next->second).second; next = map.find(node))
    node = next->second;
  return node;
}

bool IsDegenerate(const CPWG& line) {
  return line.nodeI == line.nodeJ ||
         (line.arcCentre != 0 && (line.arcCentre == line.nodeI || line.arcCentre == line.nodeJ));
}

// Drops the grid lines from a plate's boundary (and from a wall's loads); true when too few edges
// are left for the plate to stand.
template <class Plate>
bool LosesEdges(Plate& plate, const std::set<int32_t>& gone) {
  std::erase_if(plate.boundary, [&](int32_t line) { return gone.contains(line); });
  return plate.boundary.size() < kLeastEdges;
}

template <class Table>
void CopyIfMissing(Table& table, int32_t from, int32_t to) {
  const auto found = table.find(from);
  if (found == table.end()) return;
  if (!table.contains(to)) table[to] = found->second;
  table.erase(from);
}

// The node's own data moves to its survivor where the survivor has none; references to it follow.
void HandOverNode(CPDataSS& data, int32_t old, int32_t survivor) {
  CPJD* from = data.FindNode(old);
  CPJD* to = data.FindNode(survivor);
  if (from == nullptr || to == nullptr) return;
  if (to->numberOnFloor == 0) to->numberOnFloor = from->numberOnFloor;
  if (to->hostEntityId == 0) to->hostEntityId = from->hostEntityId;
  if (to->floor == kUnsetId) to->floor = from->floor;
  to->loads.insert(to->loads.end(), from->loads.begin(), from->loads.end());
  from->loads.clear();
  CopyIfMissing(data.nodeConstraints, old, survivor);
  CopyIfMissing(data.nodeSprings, old, survivor);
  CopyIfMissing(data.nodeDofValues, old, survivor);
  CopyIfMissing(data.nodeAxes, old, survivor);
  if (const SpecialDefine::SNLProp* link = data.nodeLinks.Find(old)) {
    if (data.nodeLinks.Find(survivor) == nullptr) data.nodeLinks.Put(survivor, *link);
    data.nodeLinks.Erase(old);
  }
  for (auto& [id, constraint] : data.nodeConstraints)
    if (constraint[0] == old) constraint[0] = survivor;
  for (auto& [id, node] : data.nodes)
    if (node.replacementNode == old) node.replacementNode = survivor;
  for (auto& [id, coupling] : data.nodeCouplings)
    if (coupling.partnerNode == old) coupling.partnerNode = survivor;
}

}  // namespace

void ApplyNodeMerges(CPProcSS& pipeline, const NodeMergeMap& map, const KeptNodes& kept) {
  if (map.empty() || pipeline.data == nullptr) return;
  CPDataSS& data = *pipeline.data;
  std::map<int32_t, int32_t> moving;  // merged node → final survivor, kept nodes left out
  for (const auto& [old, target] : map) {
    const int32_t survivor = FinalSurvivor(map, old);
    if (survivor == old) continue;  // a loop of merges leaves its nodes alone
    pipeline.mergedNodes.emplace(old, survivor);
    if (!kept.contains(old)) moving.emplace(old, survivor);
  }
  if (moving.empty()) return;
  const auto follow = [&](int32_t& node) {
    if (const auto found = moving.find(node); found != moving.end()) node = found->second;
  };

  std::set<int32_t> arcCentres;
  for (const auto& [id, line] : data.gridLines)
    if (line.arcCentre != 0) arcCentres.insert(line.arcCentre);
  std::set<int32_t> gone;
  for (auto& [id, line] : data.gridLines) {
    follow(line.nodeI);
    follow(line.nodeJ);
    follow(line.arcCentre);
    if (IsDegenerate(line)) gone.insert(id);
  }
  for (int32_t id : gone) {
    data.beams.Erase(id);
    data.columns.Erase(id);
    data.braces.Erase(id);
    data.gridLines.erase(id);
  }
  std::vector<int32_t> lostWalls, lostSlabs;
  for (auto& [id, wall] : data.walls) {
    for (int32_t& corner : wall.corners) follow(corner);
    for (int32_t line : gone) wall.lineLoads.erase(line);
    if (LosesEdges(wall, gone)) lostWalls.push_back(id);
  }
  for (auto& [id, slab] : data.slabs)
    if (LosesEdges(slab, gone)) lostSlabs.push_back(id);
  for (auto& [floorJoint, node] : pipeline.nodeByFloorJoint) follow(node);
  for (int32_t id : lostWalls) data.walls.Erase(id);
  for (int32_t id : lostSlabs) data.slabs.Erase(id);

  data.nodeIndex.RebuildIdLinks();
  for (const auto& [old, survivor] : moving) {
    HandOverNode(data, old, survivor);
    data.adjustedCoords.erase(old);
    if (arcCentres.contains(old)) continue;  // the centre of an arc stays as a node without loads
    data.nodes.erase(old);
    data.nodeIndex.RemoveNode(old);
  }
  data.RebuildGridLineIndex();
}

}  // namespace kvq::gen::interim
