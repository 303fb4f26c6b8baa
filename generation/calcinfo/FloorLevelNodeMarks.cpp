// Floor-level marks of nodes: the loading flagged the members that belong to their floor's level;
// the nodes those members put at the level are marked. A mark is also the node's claim to carry
// mass: the rigid-floor step gathers the marked nodes into the mass groups and storey mass centres
// that the data file's node table names.
#include "generation/driver/CPProcSS.h"
#include "model/Beam.h"
#include "model/BeamElement.h"
#include "model/Brace.h"
#include "model/Column.h"
#include "model/DataStore.h"
#include "model/Slab.h"
#include "model/Wall.h"

#include <vector>

namespace {

// The mass-centre field's code of a node that carries mass and awaits its group.
constexpr int32_t kCarriesMass = 1;

void Mark(CPJD& node) {
  node.floorLevelMark = 1;
  node.masterCode = kCarriesMass;
}

void Mark(CPDataSS& store, int32_t id) {
  if (CPJD* node = store.FindNode(id)) Mark(*node);
}

template <class Table>
void MarkBarTops(CPDataSS& store, const Table& bars) {
  for (const auto& [id, bar] : bars)
    if (bar.floorLevelFlag != 0) Mark(store, bar.NodeI());
}

void MarkBottomEdge(CPDataSS& store, const CPWA& panel) {
  std::vector<int32_t> edge;
  panel.EdgeNodes(kvq::model::kBottomEdge, edge);
  for (const int32_t id : edge) Mark(store, id);
}

// A shell beam's panel (id 0 or below, the negated beam id) is flagged as its beam is.
bool PanelFlagged(const CPDataSS& store, const CPWA& panel) {
  if (panel.id > 0) return panel.floorLevelFlag != 0;
  const CPBE* beam = store.beams.Find(-panel.id);
  return beam != nullptr && beam->floorLevelFlag != 0;
}

// Slabs meshed as shells mark their mesh nodes, the others their corners; a node of another floor
// (the upper edge of an inclined slab) is not at this slab's level. nodes: room for the slab's
// nodes, kept from slab to slab.
void MarkSlab(CPDataSS& store, const CPSB& slab, std::vector<int32_t>& nodes) {
  if (slab.slabKind >= 2 && slab.slabKind <= 4)
    slab.MeshNodeIds(nodes);
  else
    slab.BoundaryNodeSet(nodes);
  for (const int32_t id : nodes)
    if (CPJD* node = store.FindNode(id); node != nullptr && node->floor == slab.floor) Mark(*node);
}

}  // namespace

void CPProcSS::MarkFloorLevelNodes() {
  CPDataSS& store = *data;
  MarkBarTops(store, store.columns);
  MarkBarTops(store, store.braces);
  for (const auto& [id, segment] : store.beamElements)
    if (segment.member != nullptr && segment.member->floorLevelFlag != 0) {
      Mark(store, segment.nodeI);
      Mark(store, segment.nodeJ);
    }
  for (const auto& [id, beam] : store.beams)
    if (beam.shellWall && PanelFlagged(store, *beam.shellWall)) MarkBottomEdge(store, *beam.shellWall);
  for (const auto& [id, wall] : store.walls)
    if (PanelFlagged(store, wall)) MarkBottomEdge(store, wall);
  std::vector<int32_t> nodes;
  for (const auto& [id, slab] : store.slabs)
    if (slab.floorLevelFlag != 0) MarkSlab(store, slab, nodes);
}
