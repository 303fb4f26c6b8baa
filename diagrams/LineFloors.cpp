#include "diagrams/LineFloors.h"

#include "diagrams/Drawing.h"
#include "resources/StringTable.h"
#include "resources/strings/DiagramStringIds.h"
#include "services/LogManager.h"

#include <algorithm>

namespace kvq::diagrams {

namespace {

// Node kinds that carry a support.
constexpr int32_t kFixedNode = 1;
constexpr int32_t kSupportedNode = 3;

template <class Table, class Record>
void ListRecordsByNodeFloor(const CPDataSS& store, const Table& table, FloorLists<Record>& lists,
                            unsigned int missingText) {
  for (const auto& [node, record] : table) {
    if (const CPJD* owner = store.FindNode(node))
      lists.Add(owner->floor, node, record);
    else
      LogWarning(LoadResString(missingText), node);
  }
}

}  // namespace

LineFloors::LineFloors(const LineScene& scene)
    : scene_(scene),
      groundListed_(std::count(scene.settings.floors.begin(), scene.settings.floors.end(), 0) != 0),
      nodes_(ListByFloor<CPJD>(scene.store.nodes)),
      beams_(ListByFloor<CPBE>(scene.store.beams)),
      columns_(ListByFloor<CPCL>(scene.store.columns)),
      braces_(ListByFloor<CPBR>(scene.store.braces)),
      walls_(ListByFloor<CPWA>(scene.store.walls)),
      slabs_(ListByFloor<CPSB>(scene.store.slabs)) {
  ListRecordsByNodeFloor(scene.store, scene.store.nodeConstraints, restraints_, kStrLineRestraintNodeMissing);
  ListRecordsByNodeFloor(scene.store, scene.store.nodeCouplings, couplings_, kStrLineCouplingNodeMissing);
}

bool LineFloors::HasSupport(int32_t id, const CPJD& node) const {
  if (node.kind == kFixedNode || node.kind == kSupportedNode) return true;
  if (scene_.drawer.NodeSprings().count(id) != 0) return true;
  const auto restraint = scene_.store.nodeConstraints.find(id);
  return restraint != scene_.store.nodeConstraints.end() && restraint->second[0] == 0;
}

}  // namespace kvq::diagrams
