// The merge map's one way in, and the joint map through which merges reach related floors.
#include "generation/adjust/NodeMerges.h"

#include "generation/driver/CPProcSS.h"
#include "model/DataStore.h"

#include <cmath>

using kvq::gen::JointNodeMap;
using kvq::gen::NodeMergeMap;

namespace {

constexpr float kInLine = 10.0f;  // mm: a point this close to a segment's length lies on it

float Distance3d(const CPJD& a, const CPJD& b) {
  const float dx = b.x - a.x, dy = b.y - a.y, dz = b.z - a.z;
  return std::sqrt(dx * dx + dy * dy + dz * dz);
}

}  // namespace

namespace kvq::gen {

JointNodeMap BuildJointNodeMap(const CPDataSS& store) {
  JointNodeMap joints;
  for (const auto& [id, node] : store.nodes) {
    if (node.floor == 0 || node.numberOnFloor == 0) continue;
    auto [at, added] = joints.try_emplace({node.numberOnFloor, node.floor}, id);
    if (added) continue;
    const CPJD* stored = store.FindNode(at->second);
    if (stored == nullptr || stored->z <= node.z) at->second = id;
  }
  return joints;
}

}  // namespace kvq::gen

void MergeNodeInto(CPProcSS& pipeline, NodeMergeMap& map, int32_t a, int32_t b) {
  if (const auto reverse = map.find(b); reverse != map.end() && reverse->second == a) return;
  const auto existing = map.find(a);
  if (existing == map.end() || existing->second == b) {
    map[a] = b;
    return;
  }
  const int32_t c = existing->second;
  const CPDataSS& store = *pipeline.data;
  const CPJD* nodeA = store.FindNode(a);
  const CPJD* nodeB = store.FindNode(b);
  const CPJD* nodeC = store.FindNode(c);
  if (nodeA == nullptr || nodeB == nullptr || nodeC == nullptr) return;
  const float w = Distance3d(*nodeB, *nodeA);
  const float f = Distance3d(*nodeC, *nodeA);
  const float g = Distance3d(*nodeC, *nodeB);
  if (std::fabs(w - f - g) < kInLine) {  // c lies between a and b: b is the farther target
    map[a] = b;
    map[c] = b;
  } else if (std::fabs(f - w - g) < kInLine) {  // b lies between a and c
    map[a] = c;
    map[b] = c;
  }
}
