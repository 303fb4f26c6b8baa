// Removing from a sub-model the nodes that nothing in it uses any more.
#include "generation/submodels/SubModels.h"

#include "model/BarElement.h"
#include "model/Beam.h"
#include "model/BeamElement.h"
#include "model/Brace.h"
#include "model/Column.h"
#include "model/DataStore.h"
#include "model/Slab.h"
#include "model/Wall.h"
#include "specrecords/SpecialDefinitions.h"

#include <set>
#include <vector>

namespace {

// Set of node ids still in use, gathered once by the constructor from members, plates, couplings
// and constraints. It is a snapshot: nodes or members removed from the store later do not change
// what Contains answers.
class UsedNodes {
 public:
  explicit UsedNodes(const CPDataSS& store) : store_(store) {
    for (const auto& [id, beam] : store.beams) AddBeam(beam);
    for (const auto& [id, column] : store.columns)
      for (const CPBarEle* element : column.segments)
        if (element != nullptr) Add({element->nodeI, element->nodeJ});
    // A brace with a nonzero extraFlag does not keep its end nodes; RemoveUnreferencedNodes drops
    // such a brace when an end has gone.
    for (const auto& [id, brace] : store.braces)
      if (brace.extraFlag == 0 && brace.gridLine != nullptr) Add({brace.NodeI(), brace.NodeJ()});
    for (const auto& [id, wall] : store.walls) {
      AddPlate(wall);
      for (const int32_t corner : wall.corners) Add({corner});
    }
    for (const auto& [id, slab] : store.slabs) AddPlate(slab);
    // The flags field is treated as a node id here, and Add skips it when it is 0.
    for (const auto& [id, coupling] : store.nodeCouplings) Add({id, coupling.partnerNode, coupling.flags});
    for (const auto& [id, constraint] : store.nodeConstraints) Add({id, constraint[0]});
    // Iterating over a copy follows replacements one step only: if used node 5 names 9, then 9 is
    // kept, but the node 9 names is not added on that account.
    const std::set<int32_t> members = used_;
    for (const int32_t id : members)
      if (const CPJD* node = store.FindNode(id)) Add({node->replacementNode});
  }

  bool Contains(int32_t node) const { return used_.contains(node); }

 private:
  void Add(std::initializer_list<int32_t> nodes) {
    for (const int32_t node : nodes)
      if (node != 0) used_.insert(node);
  }

  // A beam with a shell wall counts by its mesh nodes, any other beam by the ends of its elements.
  void AddBeam(const CPBE& beam) {
    if (beam.shellWall) {
      beam.shellWall->MeshNodeIds(scratch_);
      for (const int32_t node : scratch_) Add({node});
    } else {
      for (const CPBeamEle* element : beam.segments)
        if (element != nullptr) Add({element->nodeI, element->nodeJ});
    }
    Add({beam.ArcCentreNode()});
  }

  void AddPlate(const CPPlate& plate) {
    plate.BoundaryNodeSet(scratch_);
    for (const int32_t node : scratch_) Add({node});
    plate.MeshNodeIds(scratch_);
    for (const int32_t node : scratch_) Add({node});
    for (const int32_t id : plate.boundary)
      if (const CPWG* line = store_.FindGridLine(id)) Add({line->arcCentre});
  }

  const CPDataSS& store_;
  std::set<int32_t> used_;
  std::vector<int32_t> scratch_;
};

}  // namespace

namespace kvq::gen {

// Members and indexes are left alone, so the caller must know that no element needs the node and
// must rebuild the node index afterwards.
void RemoveNode(CPDataSS& store, int32_t node) {
  store.nodes.erase(node);
  store.adjustedCoords.erase(node);
  store.nodeConstraints.erase(node);
  store.nodeDofValues.erase(node);
  store.nodeSprings.erase(node);
  store.nodeAxes.erase(node);
  store.nodeCouplings.erase(node);
  store.nodeLinks.Erase(node);
  // A pair or a tie that names the node as its partner or master has nothing left to tie to.
  std::erase_if(store.nodeCouplings, [node](const auto& entry) { return entry.second.partnerNode == node; });
  std::erase_if(store.nodeConstraints, [node](const auto& entry) { return entry.second[0] == node; });
}

void RemoveUnreferencedNodes(CPDataSS& store) {
  const UsedNodes used(store);
  // Ids are collected first because RemoveNode erases from the table being walked. Nodes of kind 0
  // stay even when unused.
  std::vector<int32_t> unused;
  for (const auto& [id, node] : store.nodes)
    if (node.kind != 0 && !used.Contains(id)) unused.push_back(id);
  for (const int32_t node : unused) RemoveNode(store, node);

  // This must follow the node removal, since a brace is judged by whether both ends are still in
  // the table.
  std::vector<int32_t> looseBraces;
  for (const auto& [id, brace] : store.braces) {
    if (brace.extraFlag == 0) continue;
    const bool ends =
        brace.gridLine != nullptr && store.nodes.contains(brace.NodeI()) && store.nodes.contains(brace.NodeJ());
    if (!ends) looseBraces.push_back(id);
  }
  for (const int32_t brace : looseBraces) store.braces.Erase(brace);

  store.RebuildNodeIndex();
  store.RebuildGridLineIndex();
}

}  // namespace kvq::gen
