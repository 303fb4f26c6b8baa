// The nodes at the points of a wall's or slab's mesh.
#include "export/etabs/EtabsNodes.h"
#include "model/PlateMesh.h"

namespace kvq::etabs {

int MeshPointNodes::At(int index) {
  const kvq::model::MeshPoint& point = mesh_.points[static_cast<std::size_t>(index - 1)];
  if (point.nodeId != 0) {
    model_.usedNodes.try_emplace(point.nodeId, model_.allNodes[point.nodeId]);
    return point.nodeId;
  }
  const auto made = made_.find(index);
  if (made != made_.end()) return made->second;
  const Point3f at = place_(point);
  NodeRec rec;
  rec.x = at.x;
  rec.y = at.y;
  rec.z = at.z;
  rec.floor = story_;
  rec.storyOffset = model_.StoryElevation(story_) - at.z;
  const int node = AddExtraNode(model_, rec);
  made_.emplace(index, node);
  return node;
}

}  // namespace kvq::etabs
