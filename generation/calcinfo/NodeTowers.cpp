// Tower numbers of nodes: the nodes the pipeline made (segment, mesh and haunch nodes) take the
// tower of a member of their floor that meets them; slaved nodes then follow their masters and
// paired nodes their partners.
#include "building/ModelRelationData.h"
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

// A node without a tower takes the tower of a member of its own floor.
void TakeTower(CPDataSS& store, int32_t id, const CPObj& member) {
  CPJD* node = store.FindNode(id);
  if (node != nullptr && node->tower == 0 && node->floor == member.floor) node->tower = member.tower;
}

template <class Table>
void TowerFromBarEnds(CPDataSS& store, const Table& bars) {
  for (const auto& [id, bar] : bars) {
    TakeTower(store, bar.NodeI(), bar);
    TakeTower(store, bar.NodeJ(), bar);
  }
}

// nodes: room for the plate's boundary nodes, kept from plate to plate.
void TowerFromBoundary(CPDataSS& store, const CPPlate& plate, std::vector<int32_t>& nodes) {
  plate.BoundaryNodeSet(nodes);
  for (const int32_t id : nodes) TakeTower(store, id, plate);
}

void TowerFromWalls(CPDataSS& store) {
  std::vector<int32_t> nodes;
  for (const auto& [id, wall] : store.walls) TowerFromBoundary(store, wall, nodes);
}

// A slab the host does not know (a stair or skin slab) takes the tower of its first boundary line
// on its floor that has one.
void TowerFromSlabs(CPDataSS& store) {
  std::vector<int32_t> nodes;
  for (auto& [id, slab] : store.slabs) {
    if (slab.tower == 0 && slab.hostEntityId == 0)
      for (const int32_t lineId : slab.boundary) {
        const CPWG* line = store.FindGridLine(lineId);
        if (line != nullptr && line->tower != 0 && line->floor == slab.floor) {
          slab.tower = line->tower;
          break;
        }
      }
    TowerFromBoundary(store, slab, nodes);
  }
}

// A segment node on another floor takes the beam's tower only when that floor is a spatial floor.
void TowerFromBeamSegments(CPDataSS& store) {
  const ModelRelationData* host = Get();
  for (const auto& [id, segment] : store.beamElements) {
    const CPBE* beam = segment.member;
    if (beam == nullptr) continue;
    for (const int32_t end : {segment.nodeI, segment.nodeJ}) {
      CPJD* node = store.FindNode(end);
      if (node == nullptr || node->tower != 0) continue;
      if (node->floor == beam->floor || (host != nullptr && host->IsSpatialFloor(node->floor)))
        node->tower = beam->tower;
    }
  }
}

// Slaves of rigid links follow their masters; the first node of a pair on one floor follows the
// second.
void FollowLinksAndPairs(CPDataSS& store) {
  for (auto& [id, node] : store.nodes)
    if (node.replacementNode != 0)
      if (const CPJD* master = store.FindNode(node.replacementNode)) node.tower = master->tower;
  for (const auto& [first, coupling] : store.nodeCouplings) {
    if (coupling.partnerNode == 0) continue;
    CPJD* node = store.FindNode(first);
    const CPJD* partner = store.FindNode(coupling.partnerNode);
    if (node != nullptr && partner != nullptr && node->floor == partner->floor) node->tower = partner->tower;
  }
}

}  // namespace

void CPProcSS::AssignNodeTowers() {
  CPDataSS& store = *data;
  TowerFromBarEnds(store, store.columns);
  TowerFromWalls(store);
  TowerFromSlabs(store);
  TowerFromBeamSegments(store);
  TowerFromBarEnds(store, store.braces);
  FollowLinksAndPairs(store);
}
