/*
 * Builds up a merge map and leaves the model itself untouched: the store is only read here, for
 * node positions, floors and joint numbers. A merge enters through MergeNodeInto, and
 * PropagateMergeToRelatedFloors can repeat it on other floors, finding the nodes there in the
 * joint map from BuildJointNodeMap. That joint map is a snapshot of node ids, so it has to be
 * built before propagation and again once nodes have been removed.
 */
#include "generation/adjust/NodeMergeInterim.h"

#include "building/ModelRelationExport.h"
#include "generation/driver/CPProcSS.h"
#include "model/DataStore.h"

#include <cmath>
#include <vector>

namespace kvq::gen::interim {

namespace {

constexpr float kInLine = 10.0f;  // mm

float Distance(const CPJD& a, const CPJD& b) { return std::hypot(a.x - b.x, a.y - b.y, a.z - b.z); }

}  // namespace

JointNodeMap BuildJointNodeMap(const CPDataSS& data) {
  JointNodeMap joints;
  for (const auto& [id, node] : data.nodes) {
    if (node.floor == 0 || node.numberOnFloor == 0) continue;
    const auto [at, added] = joints.try_emplace({node.numberOnFloor, node.floor}, id);
    if (!added) {
      const CPJD* held = data.FindNode(at->second);
      if (held == nullptr || held->z <= node.z) at->second = id;
    }
  }
  return joints;
}

void MergeNodeInto(CPProcSS& pipeline, NodeMergeMap& map, int32_t a, int32_t b) {
  const CPDataSS& data = *pipeline.data;
  if (const auto back = map.find(b); back != map.end() && back->second == a) return;
  const auto existing = map.find(a);
  if (existing == map.end() || existing->second == b) {
    map[a] = b;
    return;
  }
  const int32_t c = existing->second;
  const CPJD* na = data.FindNode(a);
  const CPJD* nb = data.FindNode(b);
  const CPJD* nc = data.FindNode(c);
  if (na == nullptr || nb == nullptr || nc == nullptr) return;
  // With a at 0, c at 1000 and b at 3000 mm on one line, w = 3000, f = 1000 and g = 2000, so w - f
  // - g is 0 and both a and c go to b. If neither test holds, a keeps its old target.
  const float w = Distance(*nb, *na), f = Distance(*nc, *na), g = Distance(*nc, *nb);
  if (std::fabs(w - f - g) < kInLine) {  // c lies between a and b
    map[a] = b;
    map[c] = b;
  } else if (std::fabs(f - w - g) < kInLine) {  // b lies between a and c
    map[a] = c;
    map[b] = c;
  }
}

void PropagateMergeToRelatedFloors(CPProcSS& pipeline, int32_t a, int32_t b, const JointNodeMap& joints,
                                   NodeMergeMap& map, int32_t directions) {
  const CPDataSS& data = *pipeline.data;
  const CPJD* na = data.FindNode(a);
  const CPJD* nb = data.FindNode(b);
  if (na == nullptr || nb == nullptr || na->numberOnFloor == 0 || nb->numberOnFloor == 0 || na->floor == 0 ||
      nb->floor == 0)
    return;
  for (const int32_t direction : {kUpwardFloors, kDownwardFloors}) {
    if ((directions & direction) == 0) continue;
    int32_t floor = na->floor, d = na->numberOnFloor, c = nb->numberOnFloor;
    std::set<int32_t> walked{floor};  // the host's relations never lead back, but a loop must end
    for (bool advanced = true; advanced;) {
      advanced = false;
      std::vector<std::int32_t> related;
      if (direction == kUpwardFloors) {
        StructModelRelationExport::RelUpFlr(floor, related);
      } else {
        StructModelRelationExport::RelDwFlr(floor, related);
      }
      for (const int32_t other : related) {
        const int32_t dOther = StructModelRelationExport::JDMap(floor, d, other);
        const int32_t cOther = StructModelRelationExport::JDMap(floor, c, other);
        if (dOther == 0 || cOther == 0) continue;
        d = dOther;
        c = cOther;
        if (dOther == cOther) continue;
        const auto h = joints.find({dOther, other});
        const auto g = joints.find({cOther, other});
        if (h == joints.end() || g == joints.end()) continue;
        const auto gMerged = map.find(g->second);
        // Unlike MergeNodeInto, this keeps a merge already recorded for the node without comparing
        // distances; the second test avoids a two-node cycle.
        if (!map.contains(h->second) && !(gMerged != map.end() && gMerged->second == h->second))
          map[h->second] = g->second;
        // The walk goes on from the first related floor where two different joints both have a
        // node, and other branches are not followed. A floor met before leaves advanced false,
        // which ends this direction.
        if (!walked.insert(other).second) break;
        floor = other;
        advanced = true;
        break;
      }
    }
  }
}

}  // namespace kvq::gen::interim
