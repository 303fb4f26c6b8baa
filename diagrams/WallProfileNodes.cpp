#include "diagrams/WallProfileNodes.h"

#include "diagrams/LineGeometry.h"
#include "model/DataStore.h"
#include "model/Wall.h"

#include <algorithm>

namespace kvq::diagrams {

LoadGroup GroupOf(int32_t direction) {
  if (direction == 2) return kNormalGroup;
  if (direction == 3) return kCodeThreeGroup;
  return kPlaneGroup;
}

std::vector<std::pair<int32_t, gePoint3d>> IEndNodes(const CPDataSS& store, const CPWA& wall) {
  std::vector<int32_t> ids;
  wall.EdgeNodes(kvq::model::kSideIEdge, ids);
  std::vector<std::pair<int32_t, gePoint3d>> nodes;
  for (int32_t id : ids)
    if (store.FindNode(id)) nodes.emplace_back(id, At(store.GetNodeCoord(id)));
  std::sort(nodes.begin(), nodes.end(), [](const auto& a, const auto& b) {
    return a.second.z != b.second.z ? a.second.z < b.second.z : a.first < b.first;
  });
  return nodes;
}

}  // namespace kvq::diagrams
