#include "diagrams/WallProfileNodes.h"

#include "diagrams/LineGeometry.h"
#include "model/CPLoad.h"
#include "model/DataStore.h"
#include "model/PlateMesh.h"
#include "model/Wall.h"

#include <algorithm>
#include <utility>

namespace kvq::diagrams {

LoadGroup GroupOf(int32_t direction) {
  if (direction == 2) return kNormalGroup;
  if (direction == 3) return kCodeThreeGroup;
  return kPlaneGroup;
}

NodeSums SumByNode(const CPSup& mesh, const std::set<int>& cases) {
  NodeSums sums;
  std::set<std::pair<int, int>> taken;
  for (const kvq::model::MeshFace& face : mesh.faces) {
    if (!face.loads) continue;
    std::set<std::pair<int, int>> takenOnFace;
    for (const auto& [loadCase, load] : *face.loads) {
      if (!load || !cases.contains(loadCase)) continue;
      const int corners = std::min<int>({face.pointCount, load->ValueCount(), static_cast<int>(face.points.size())});
      for (int j = 0; j < corners; ++j) {
        const int point = face.points[j];
        if (taken.contains({loadCase, point})) continue;
        takenOnFace.insert({loadCase, point});
        if (point < 1 || point > static_cast<int>(mesh.points.size())) continue;
        const int32_t node = mesh.points[point - 1].nodeId;
        if (node == 0) continue;
        sums[GroupOf(load->direction)][node] += load->values[j];
      }
    }
    taken.insert(takenOnFace.begin(), takenOnFace.end());
  }
  return sums;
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
