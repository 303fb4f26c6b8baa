// What a removed node hands to its survivor, and the references to removed nodes that are re-pointed
// once a merge map has been applied.
#include "generation/adjust/MergeApplication.h"

#include "generation/driver/CPProcSS.h"
#include "model/AnalysisIds.h"
#include "model/DataStore.h"
#include "model/Wall.h"
#include "specrecords/SpecialDefinitions.h"

#include <iterator>
#include <map>

namespace {

constexpr int kMaster = 0;  // place of the master node in a restraint record

// Copies the removed node's entry of a node table to the survivor when the survivor has none, and
// drops the removed node's entry.
template <class Table>
void HandOver(Table& table, int32_t removed, int32_t survivor) {
  const auto entry = table.find(removed);
  if (entry == table.end()) return;
  if (table.count(survivor) == 0) table.emplace(survivor, entry->second);
  table.erase(removed);
}

// The survivor of a node: itself when it was not removed.
int32_t SurvivorOf(const kvq::gen::NodeMergeMap& removed, int32_t node) {
  const auto entry = removed.find(node);
  return entry == removed.end() ? node : entry->second;
}

}  // namespace

namespace kvq::gen {

void MoveNodeData(CPDataSS& store, int32_t removed, int32_t survivor) {
  CPJD* old = store.FindNode(removed);
  CPJD* kept = store.FindNode(survivor);
  if (old != nullptr && kept != nullptr) {
    if (kept->numberOnFloor == 0) kept->numberOnFloor = old->numberOnFloor;
    if (kept->hostEntityId == 0) kept->hostEntityId = old->hostEntityId;
    if (kept->floor == kUnsetId) kept->floor = old->floor;
    kept->loads.insert(kept->loads.end(), old->loads.begin(), old->loads.end());
    // A rigid link of the removed node to a third node is kept by a survivor that has none.
    if (kept->replacementNode == 0 && old->replacementNode != survivor) kept->replacementNode = old->replacementNode;
  }
  // A restraint record that ties the removed node to the survivor means nothing on the survivor.
  if (const auto record = store.nodeConstraints.find(removed);
      record != store.nodeConstraints.end() && record->second[kMaster] == survivor)
    store.nodeConstraints.erase(record);
  HandOver(store.nodeConstraints, removed, survivor);
  HandOver(store.nodeSprings, removed, survivor);
  HandOver(store.nodeDofValues, removed, survivor);
  HandOver(store.nodeAxes, removed, survivor);
  if (const SpecialDefine::SNLProp* link = store.nodeLinks.Find(removed)) {
    if (!store.nodeLinks.Contains(survivor)) store.nodeLinks.Put(survivor, *link);
    store.nodeLinks.Erase(removed);
  }
  if (const auto coupling = store.nodeCouplings.find(removed);
      coupling != store.nodeCouplings.end() && coupling->second.partnerNode == survivor)
    store.nodeCouplings.erase(coupling);
  HandOver(store.nodeCouplings, removed, survivor);
}

void RepointRemovedNodes(CPProcSS& pipeline, const NodeMergeMap& removed) {
  if (removed.empty()) return;
  CPDataSS& store = *pipeline.data;
  for (auto record = store.nodeConstraints.begin(); record != store.nodeConstraints.end();) {
    int32_t& master = record->second[kMaster];
    if (master > 0) master = SurvivorOf(removed, master);
    record = master == record->first ? store.nodeConstraints.erase(record) : std::next(record);
  }
  for (auto& [id, node] : store.nodes) {
    if (node.replacementNode == 0) continue;
    node.replacementNode = SurvivorOf(removed, node.replacementNode);
    if (node.replacementNode == id) node.replacementNode = 0;
  }
  for (auto coupling = store.nodeCouplings.begin(); coupling != store.nodeCouplings.end();) {
    int32_t& partner = coupling->second.partnerNode;
    partner = SurvivorOf(removed, partner);
    coupling = partner == coupling->first ? store.nodeCouplings.erase(coupling) : std::next(coupling);
  }
  for (auto& [id, wall] : store.walls)
    for (int32_t& corner : wall.corners) corner = SurvivorOf(removed, corner);
  for (auto& [joint, node] : pipeline.nodeByFloorJoint) node = SurvivorOf(removed, node);
}

}  // namespace kvq::gen
