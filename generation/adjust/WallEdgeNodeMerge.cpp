// Close nodes on wall edges merged: two consecutive nodes of a wall's top or bottom edge less than
// 51 mm apart would give a sliver in the wall mesh, so one of them takes the other's place.
#include "generation/adjust/NodeMerges.h"
#include "generation/driver/CPProcSS.h"
#include "model/DataStore.h"
#include "model/Wall.h"

#include <cmath>
#include <vector>

using namespace kvq::model;

namespace {

constexpr float kCloseNodes = 51.0f;    // mm
constexpr std::size_t kPlainEdges = 4;  // a fifth boundary line means an edge carries an inner node

float Distance(const Point3f& a, const Point3f& b) {
  const float dx = b.x - a.x, dy = b.y - a.y, dz = b.z - a.z;
  return std::sqrt(dx * dx + dy * dy + dz * dz);
}

// Each close pair of consecutive edge nodes: the later node survives only when it is one of the two
// corners given; otherwise the earlier one does.
void MergeCloseNeighbours(CPProcSS& pipeline, const std::vector<int32_t>& edge, int32_t cornerA, int32_t cornerB,
                          kvq::gen::NodeMergeMap& map) {
  if (edge.size() < 3) return;
  const CPDataSS& store = *pipeline.data;
  for (std::size_t k = 0; k + 1 < edge.size(); ++k) {
    const int32_t earlier = edge[k], later = edge[k + 1];
    if (Distance(store.GetNodeCoord(earlier), store.GetNodeCoord(later)) >= kCloseNodes) continue;
    if (later == cornerA || later == cornerB)
      MergeNodeInto(pipeline, map, earlier, later);
    else
      MergeNodeInto(pipeline, map, later, earlier);
  }
}

}  // namespace

void CPProcSS::MergeWallEdgeNodes() {
  kvq::gen::NodeMergeMap map;
  std::vector<int32_t> top, bottom;
  const WallEdgeRequest requests[] = {{kTopEdge, &top}, {kBottomEdge, &bottom}};
  for (const auto& [id, wall] : data->walls) {
    if (wall.boundary.size() <= kPlainEdges) continue;
    CollectWallEdgeNodes(wall, requests);
    MergeCloseNeighbours(*this, top, wall.corners[kTopI], wall.corners[kTopJ], map);
    MergeCloseNeighbours(*this, bottom, wall.corners[kBottomI], wall.corners[kBottomJ], map);
  }
  ApplyNodeMerges(*this, map, {});
  MergeDuplicateGridLines(*this);
}
