// A merge repeated on the floors the host relates to the merged node's floor: the two host joints of
// the merge are followed floor by floor through the host's joint correspondence, and where both have a
// node the same merge is recorded there.
#include "building/ModelRelationExport.h"
#include "generation/adjust/NodeMerges.h"
#include "generation/driver/CPProcSS.h"
#include "model/DataStore.h"

#include <set>
#include <vector>

using kvq::gen::JointNodeMap;
using kvq::gen::NodeMergeMap;

namespace {

using RelatedFloors = int (*)(int, std::vector<std::int32_t>&);

// One walk in one direction from the floor of the merged joint d (merging into joint c).
void WalkRelatedFloors(RelatedFloors related, int32_t floor, int32_t d, int32_t c, const JointNodeMap& joints,
                       NodeMergeMap& map) {
  std::set<int32_t> visited{floor};  // a host whose relations loop must not hold the walk forever
  int32_t current = floor;
  bool moved = true;
  while (moved) {
    moved = false;
    std::vector<std::int32_t> floors;
    const int count = related(current, floors);
    for (int k = 0; k < count && k < static_cast<int>(floors.size()); ++k) {
      const int32_t other = floors[static_cast<std::size_t>(k)];
      const int32_t dOther = StructModelRelationExport::JDMap(current, d, other);
      const int32_t cOther = StructModelRelationExport::JDMap(current, c, other);
      if (dOther == 0 || cOther == 0) continue;
      d = dOther;
      c = cOther;
      if (d == c) continue;
      const auto h = joints.find({d, other});
      const auto g = joints.find({c, other});
      if (h == joints.end() || g == joints.end()) continue;
      const auto reverse = map.find(g->second);
      if (map.count(h->second) == 0 && !(reverse != map.end() && reverse->second == h->second))
        map[h->second] = g->second;
      if (!visited.insert(other).second) return;
      current = other;
      moved = true;
      break;
    }
  }
}

}  // namespace

void PropagateMergeToRelatedFloors(CPProcSS& pipeline, int32_t a, int32_t b, const JointNodeMap& joints,
                                   NodeMergeMap& map, int32_t directions) {
  const CPJD* nodeA = pipeline.data->FindNode(a);
  const CPJD* nodeB = pipeline.data->FindNode(b);
  if (nodeA == nullptr || nodeB == nullptr) return;
  if (nodeA->numberOnFloor == 0 || nodeB->numberOnFloor == 0 || nodeA->floor == 0 || nodeB->floor == 0) return;
  if (directions & kvq::gen::kUpwardFloors)
    WalkRelatedFloors(&StructModelRelationExport::RelUpFlr, nodeA->floor, nodeA->numberOnFloor, nodeB->numberOnFloor,
                      joints, map);
  if (directions & kvq::gen::kDownwardFloors)
    WalkRelatedFloors(&StructModelRelationExport::RelDwFlr, nodeA->floor, nodeA->numberOnFloor, nodeB->numberOnFloor,
                      joints, map);
}
