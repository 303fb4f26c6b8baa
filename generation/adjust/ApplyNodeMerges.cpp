// A node merge map carried out on the whole model in one pass.
#include "generation/adjust/MergeApplication.h"
#include "generation/adjust/NodeMerges.h"
#include "generation/driver/CPProcSS.h"
#include "model/Beam.h"
#include "model/Brace.h"
#include "model/Column.h"
#include "model/DataStore.h"
#include "model/Slab.h"
#include "model/Wall.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <map>
#include <set>
#include <vector>

using kvq::gen::KeptNodes;
using kvq::gen::NodeMergeMap;
using namespace kvq::model;

namespace {

constexpr int32_t kDuplicatedNode = -1;  // second value of the restraint record of a node made by duplication
constexpr int32_t kMinimumEdges = 3;

using IdLists = std::map<int32_t, std::vector<int32_t>>;

// What one application looks things up in, built once from the tables it starts from.
struct MergeIndexes {
  IdLists linesByNode;  // grid lines with the node as an end (not as an arc centre)
  std::set<int32_t> arcCentres;
  IdLists wallsByLine;
  IdLists slabsByLine;
  IdLists slavesByMaster;  // nodes whose restraint record names the node as master
};

MergeIndexes BuildIndexes(const CPDataSS& store) {
  MergeIndexes indexes;
  for (const auto& [id, line] : store.gridLines) {
    indexes.linesByNode[line.nodeI].push_back(id);
    if (line.nodeJ != line.nodeI) indexes.linesByNode[line.nodeJ].push_back(id);
    if (line.arcCentre != 0) indexes.arcCentres.insert(line.arcCentre);
  }
  for (const auto& [id, wall] : store.walls)
    for (int32_t line : std::set<int32_t>(wall.boundary.begin(), wall.boundary.end()))
      indexes.wallsByLine[line].push_back(id);
  for (const auto& [id, slab] : store.slabs)
    for (int32_t line : std::set<int32_t>(slab.boundary.begin(), slab.boundary.end()))
      indexes.slabsByLine[line].push_back(id);
  for (const auto& [node, record] : store.nodeConstraints)
    if (record[0] > 0) indexes.slavesByMaster[record[0]].push_back(node);
  return indexes;
}

// A master node whose slave was made by duplicating it stays where it is.
bool IsMasterOfDuplicate(const CPDataSS& store, const MergeIndexes& indexes, int32_t node) {
  const auto slaves = indexes.slavesByMaster.find(node);
  if (slaves == indexes.slavesByMaster.end()) return false;
  return std::any_of(slaves->second.begin(), slaves->second.end(), [&store](int32_t slave) {
    const auto record = store.nodeConstraints.find(slave);
    return record != store.nodeConstraints.end() && record->second[1] == kDuplicatedNode;
  });
}

bool IsDegenerate(const CPWG& line) {
  return line.nodeI == line.nodeJ ||
         (line.arcCentre != 0 && (line.nodeI == line.arcCentre || line.nodeJ == line.arcCentre));
}

int32_t Height(const CPDataSS& store, int32_t node) {
  const CPJD* found = store.FindNode(node);
  return found == nullptr ? 0 : static_cast<int32_t>(found->z);
}

void RemoveLineFromPlate(CPPlate& plate, int32_t line) {
  plate.boundary.erase(std::remove(plate.boundary.begin(), plate.boundary.end(), line), plate.boundary.end());
}

// A degenerate grid line leaves the walls and slabs it bounds (those of a floor above the removed
// node's keep it when the node stays); a plate left with fewer than three edges goes.
void DropDegenerateEdge(CPProcSS& pipeline, const MergeIndexes& indexes, int32_t line, int32_t floor, bool kept) {
  CPDataSS& store = *pipeline.data;
  if (const auto walls = indexes.wallsByLine.find(line); walls != indexes.wallsByLine.end()) {
    for (int32_t id : walls->second) {
      CPWA* wall = store.walls.Find(id);
      if (wall == nullptr || (kept && wall->floor > floor)) continue;
      RemoveLineFromPlate(*wall, line);
      wall->lineLoads.erase(line);
      if (static_cast<int32_t>(wall->boundary.size()) >= kMinimumEdges) continue;
      if (wall->SolidElementFlag() != 0) {
        const auto& c = wall->corners;
        pipeline.removedSolidMembers.insert({Height(store, c[kBottomJ]), Height(store, c[kBottomI]),
                                             Height(store, c[kTopJ]), Height(store, c[kTopI]), wall->numberOnFloor,
                                             CPWA::WallTypeCode(), wall->floor});
      }
      store.walls.Erase(id);
    }
  }
  if (const auto slabs = indexes.slabsByLine.find(line); slabs != indexes.slabsByLine.end()) {
    for (int32_t id : slabs->second) {
      CPSB* slab = store.slabs.Find(id);
      if (slab == nullptr || (kept && slab->floor > floor)) continue;
      RemoveLineFromPlate(*slab, line);
      if (static_cast<int32_t>(slab->boundary.size()) < kMinimumEdges) store.slabs.Erase(id);
    }
  }
}

// A degenerate grid line with its beam, column and brace; a solid beam is recorded for the solid
// mesh. When the node stays, the line stays and only members of the node's floor go.
void DropDegenerateLine(CPProcSS& pipeline, int32_t line, int32_t floor, bool kept) {
  CPDataSS& store = *pipeline.data;
  if (const CPBE* beam = store.beams.Find(line); beam != nullptr && beam->SolidElementFlag() != 0)
    pipeline.removedSolidMembers.insert({0, 0, Height(store, beam->NodeJ()), Height(store, beam->NodeI()),
                                         beam->numberOnFloor, CPBE::BeamTypeCode(), beam->floor});
  auto onFloor = [&](const auto* member) { return member != nullptr && (!kept || member->floor == floor); };
  if (onFloor(store.beams.Find(line))) store.beams.Erase(line);
  if (onFloor(store.columns.Find(line))) store.columns.Erase(line);
  if (onFloor(store.braces.Find(line))) store.braces.Erase(line);
  if (kept) return;
  const CPWG& removed = store.gridLines.at(line);
  if (const auto indexed = store.gridLineIndex.find(GridLineKey(removed.nodeI, removed.nodeJ));
      indexed != store.gridLineIndex.end() && indexed->second == line)
    store.gridLineIndex.erase(indexed);
  store.gridLines.erase(line);
}

// Carries out one merge on the grid lines, walls and slabs at the removed node, and keeps the index
// of lines by node current for the merges after it.
void ReplaceNodeInModel(CPProcSS& pipeline, int32_t old, int32_t survivor, MergeIndexes& indexes, bool kept) {
  CPDataSS& store = *pipeline.data;
  pipeline.mergedNodes.try_emplace(old, survivor);
  const CPJD* oldNode = store.FindNode(old);
  const int32_t floor = oldNode != nullptr ? oldNode->floor : kUnsetId;
  const auto lines = indexes.linesByNode.find(old);
  if (lines == indexes.linesByNode.end()) return;
  for (int32_t id : lines->second) {
    const auto found = store.gridLines.find(id);
    if (found == store.gridLines.end()) continue;
    CPWG& line = found->second;
    if (!kept) {
      if (line.nodeI == old) line.nodeI = survivor;
      if (line.nodeJ == old) line.nodeJ = survivor;
      if (line.arcCentre == old) line.arcCentre = survivor;
    }
    if (IsDegenerate(line)) {
      DropDegenerateEdge(pipeline, indexes, id, floor, kept);
      DropDegenerateLine(pipeline, id, floor, kept);
    }
    if (kept) continue;
    if (const auto walls = indexes.wallsByLine.find(id); walls != indexes.wallsByLine.end())
      for (int32_t wallId : walls->second)
        if (CPWA* wall = store.walls.Find(wallId))
          for (int32_t& corner : wall->corners)
            if (corner == old) corner = survivor;
  }
  if (kept) return;
  std::vector<int32_t>& target = indexes.linesByNode[survivor];
  for (auto id = lines->second.rbegin(); id != lines->second.rend(); ++id)
    if (store.gridLines.count(*id) != 0) target.push_back(*id);
  std::erase_if(target, [&store](int32_t id) { return store.gridLines.count(id) == 0; });
  indexes.linesByNode.erase(old);
}

}  // namespace

void ApplyNodeMerges(CPProcSS& pipeline, const NodeMergeMap& map, const KeptNodes& kept) {
  if (map.empty()) return;
  CPDataSS& store = *pipeline.data;
  MergeIndexes indexes = BuildIndexes(store);
  store.nodeIndex.RebuildIdLinks();

  auto staysByDuplicate = [&](int32_t node) { return IsMasterOfDuplicate(store, indexes, node); };
  const NodeMergeMap resolved =
      kvq::gen::ResolveMergeChains(map, [&](int32_t node) { return kept.count(node) != 0 || staysByDuplicate(node); });

  NodeMergeMap removed;
  for (const auto& [old, survivor] : resolved) {
    if (staysByDuplicate(old)) continue;
    const bool keep = kept.count(old) != 0;
    ReplaceNodeInModel(pipeline, old, survivor, indexes, keep);
    if (keep) continue;
    kvq::gen::MoveNodeData(store, old, survivor);
    removed.emplace(old, survivor);
    if (indexes.arcCentres.count(old) != 0) {
      if (CPJD* centre = store.FindNode(old)) centre->loads.clear();
    } else {
      store.nodes.erase(old);
      store.nodeIndex.RemoveNode(old);
    }
    store.adjustedCoords.erase(old);
  }
  kvq::gen::RepointRemovedNodes(pipeline, removed);
  store.RebuildGridLineIndex();
}
