// The nodes the objects of the ETABS model use, and their ETABS points.
#include "export/common/CoordinateRounding.h"
#include "export/etabs/EtabsReading.h"
#include "model/BeamElement.h"
#include "model/Brace.h"
#include "model/Column.h"
#include "model/DataStore.h"
#include "model/Slab.h"
#include "model/Wall.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace kvq::etabs {

namespace {

// Copies the node into the used nodes once; a node the model does not hold is left out.
void Use(EtabsModel& model, int id) {
  const auto node = model.allNodes.find(id);
  if (node != model.allNodes.end()) model.usedNodes.try_emplace(id, node->second);
}

}  // namespace

void ReadUsedNodes(EtabsModel& model, const CPDataSS& store) {
  // The ends and corners are gathered and sorted first, so that the nodes are looked up and copied
  // in id order, each next to the one before.
  std::vector<int> ids;
  ids.reserve(2 * (store.beamElements.Size() + store.columns.Size() + store.braces.Size()) + 4 * store.walls.Size());
  for (const auto& [id, element] : store.beamElements) {
    ids.push_back(element.nodeI);
    ids.push_back(element.nodeJ);
  }
  for (const auto& [id, column] : store.columns) {
    ids.push_back(column.NodeI());
    ids.push_back(column.NodeJ());
  }
  for (const auto& [id, brace] : store.braces) {
    ids.push_back(brace.NodeI());
    ids.push_back(brace.NodeJ());
  }
  for (const auto& [id, wall] : store.walls) ids.insert(ids.end(), wall.corners.begin(), wall.corners.end());
  // A coupling link's ends are points of their own, also where no member or area uses the node.
  for (const auto& link : model.couplingLinks) {
    ids.push_back(link[1]);
    if (link[2] != -1) ids.push_back(link[2]);
  }
  std::vector<int32_t> outline;
  for (const auto& [id, slab] : store.slabs) {
    slab.BoundaryNodeLoop(outline);
    ids.insert(ids.end(), outline.begin(), outline.end());
  }
  std::sort(ids.begin(), ids.end());
  ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
  for (const int id : ids) Use(model, id);
  // After the members: a spring node a member uses keeps its mass in the used nodes.
  for (auto& [id, node] : model.allNodes)
    if (node.springIndex != -1) {
      node.mass = 0;
      Use(model, id);
    }
}

void AddPoint(EtabsModel& model, NodeRec& node) {
  using kvq::exporter::PositionTenths;
  EtabsPointKey key{PositionTenths(node.x), PositionTenths(node.y), PositionTenths(node.storyOffset)};
  const auto story = model.floors.find(node.floor);
  if (story != model.floors.end() && node.floor >= 1 && key.dz != 0 && key.dz == PositionTenths(story->second.height)) {
    node.floor -= 1;
    node.storyOffset -= static_cast<float>(story->second.height);
    if (const auto all = model.allNodes.find(node.id); all != model.allNodes.end()) {
      all->second.floor = node.floor;
      all->second.storyOffset = node.storyOffset;
    }
    key.dz = 0;
  }
  const auto [point, added] = model.points.try_emplace(key, model.pointCount + 1);
  if (added) ++model.pointCount;
  model.nodePoint.try_emplace(node.id, point->second);
}

void BuildPoints(EtabsModel& model) {
  for (auto& [id, node] : model.usedNodes) AddPoint(model, node);
}

}  // namespace kvq::etabs
