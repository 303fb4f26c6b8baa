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
const FloorLists<Record>& ListRecordsByNodeFloor(const CPDataSS& store, const Table& table,
                                                 std::optional<FloorLists<Record>>& listed, unsigned int missingText) {
  if (listed) return *listed;
  FloorLists<Record>& lists = listed.emplace();
  for (const auto& [node, record] : table) {
    if (const CPJD* owner = store.FindNode(node))
      lists.Add(owner->floor, node, record);
    else
      LogWarning(LoadResString(missingText), node);
  }
  return lists;
}

}  // namespace

LineFloors::LineFloors(const LineScene& scene)
    : scene_(scene), groundListed_(std::count(scene.settings.floors.begin(), scene.settings.floors.end(), 0) != 0) {}

LineFloors::Entries<kvq::model::NodeConstraint> LineFloors::Restraints(int floor) const {
  return ListRecordsByNodeFloor(scene_.store, scene_.store.nodeConstraints, restraints_, kStrLineRestraintNodeMissing)
      .On(floor, GroundJoins(floor));
}

LineFloors::Entries<kvq::model::NodeCoupling> LineFloors::Couplings(int floor) const {
  return ListRecordsByNodeFloor(scene_.store, scene_.store.nodeCouplings, couplings_, kStrLineCouplingNodeMissing)
      .On(floor, GroundJoins(floor));
}

bool LineFloors::HasSupport(int32_t id, const CPJD& node) const {
  if (node.kind == kFixedNode || node.kind == kSupportedNode) return true;
  if (scene_.drawer.NodeSprings().count(id) != 0) return true;
  const auto restraint = scene_.store.nodeConstraints.find(id);
  return restraint != scene_.store.nodeConstraints.end() && restraint->second[0] == 0;
}

}  // namespace kvq::diagrams
