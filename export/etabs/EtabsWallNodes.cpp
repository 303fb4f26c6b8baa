// Nodes on a wall's plane that cut it into pieces: on its bottom or top edge, or at a mesh point near
// a point of its plane; and plan positions at a height between two points of a wall.
#include "export/etabs/EtabsNodes.h"
#include "export/etabs/EtabsWalls.h"
#include "model/DataStore.h"
#include "model/PlateMesh.h"
#include "model/Wall.h"

#include <cmath>

namespace kvq::etabs {

namespace {

const NodeRec& Corner(EtabsModel& model, const CPWA& wall, kvq::model::WallCorner corner) {
  return model.allNodes[wall.corners[static_cast<std::size_t>(corner)]];
}

// A wall node at the fraction t between two corners, at the first corner's height, on a story.
int NodeBetween(EtabsModel& model, const NodeRec& from, const NodeRec& to, float t, float z, int story) {
  NodeRec rec;
  rec.x = t * to.x + (1 - t) * from.x;
  rec.y = t * to.y + (1 - t) * from.y;
  rec.z = z;
  rec.floor = story;
  rec.storyOffset = model.StoryElevation(story) - z;
  return AddWallNode(model, rec);
}

}  // namespace

int WallEdgeNode(EtabsModel& model, const CPWA& wall, float t, bool top) {
  using namespace kvq::model;
  const NodeRec from = Corner(model, wall, top ? kTopI : kBottomI);
  const NodeRec to = Corner(model, wall, top ? kTopJ : kBottomJ);
  return NodeBetween(model, from, to, t, from.z, model.StoryOfFloor(wall.floor));
}

int WallPlaneNode(EtabsModel& model, const CPWA& wall, float a, float b) {
  using namespace kvq::model;
  if (wall.mesh)
    for (const MeshPoint& point : wall.mesh->points)
      // Only a mesh point that is a node can be a piece's corner.
      if (point.nodeId != 0 && std::fabs(point.x - a) < 60 && std::fabs(point.y - b) < 60) {
        model.usedNodes.try_emplace(point.nodeId, model.allNodes[point.nodeId]);
        return point.nodeId;
      }
  const float length = wall.PlanLength();
  const float t = length > 0 ? a / length : 0.0f;
  const int story = model.StoryOfFloor(wall.floor);
  if (b != 0) {
    const NodeRec from = Corner(model, wall, kTopI);
    const NodeRec to = Corner(model, wall, kTopJ);
    return NodeBetween(model, from, to, t, to.z, story);
  }
  const NodeRec from = Corner(model, wall, kBottomI);
  const NodeRec to = Corner(model, wall, kBottomJ);
  return NodeBetween(model, from, to, t, from.z, story - 1);
}

std::pair<float, float> PointAtHeight(const EtabsModel& model, const CPDataSS& store, const CPWA& wall, int refA,
                                      int refB, bool withOpeningHeight) {
  const int meshPoints = wall.mesh ? static_cast<int>(wall.mesh->points.size()) : 0;
  const auto plan = [&](int ref) -> std::pair<float, float> {
    if (ref >= 0 && ref < meshPoints) {
      const Point3f at = store.GetNodeCoord(wall.mesh->points[static_cast<std::size_t>(ref)].nodeId);
      return {at.x, at.y};
    }
    const auto node = model.allNodes.find(ref);
    return node == model.allNodes.end() ? std::pair{0.0f, 0.0f} : std::pair{node->second.x, node->second.y};
  };
  const float h = static_cast<float>(wall.openingSill) + (withOpeningHeight ? static_cast<float>(wall.openingHeight) : 0.0f);
  const float span = WallHeightSpan(wall);
  const float r = span > 0 ? h / span : 0.0f;
  const auto [ax, ay] = plan(refA);
  const auto [bx, by] = plan(refB);
  return {(1 - r) * ax + r * bx, (1 - r) * ay + r * by};
}

}  // namespace kvq::etabs
