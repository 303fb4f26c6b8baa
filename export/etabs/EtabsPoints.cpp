// The nodes the objects of the ETABS model use, and their ETABS points.
#include "export/etabs/EtabsReading.h"
#include "model/BeamElement.h"
#include "model/Brace.h"
#include "model/Column.h"
#include "model/DataStore.h"
#include "model/Slab.h"
#include "model/Wall.h"

#include <cmath>

namespace kvq::etabs {

namespace {

// Copies the node into the used nodes once; a node the model does not hold is left out.
void Use(EtabsModel& model, int id) {
  const auto node = model.allNodes.find(id);
  if (node != model.allNodes.end()) model.usedNodes.try_emplace(id, node->second);
}

// Whole millimetres, halves up on either side of 0.
int RoundedMm(float value) { return static_cast<int>(std::floor(static_cast<double>(value) + 0.5)); }

}  // namespace

void ReadUsedNodes(EtabsModel& model, const CPDataSS& store) {
  for (const auto& [id, element] : store.beamElements) {
    Use(model, element.nodeI);
    Use(model, element.nodeJ);
  }
  for (const auto& [id, column] : store.columns) {
    Use(model, column.NodeI());
    Use(model, column.NodeJ());
  }
  for (const auto& [id, brace] : store.braces) {
    Use(model, brace.NodeI());
    Use(model, brace.NodeJ());
  }
  for (const auto& [id, wall] : store.walls)
    for (int corner : wall.corners) Use(model, corner);
  std::vector<int32_t> outline;
  for (const auto& [id, slab] : store.slabs) {
    outline.clear();
    slab.BoundaryNodeLoop(outline);
    for (int node : outline) Use(model, node);
  }
  for (auto& [id, node] : model.allNodes)
    if (node.springIndex != -1) {
      node.mass = 0;
      Use(model, id);
    }
}

void AddPoint(EtabsModel& model, NodeRec& node) {
  EtabsPointKey key{RoundedMm(node.x), RoundedMm(node.y), static_cast<int>(std::trunc(node.storyOffset))};
  const auto story = model.floors.find(node.floor);
  if (story != model.floors.end() && node.floor >= 1 && key.dz != 0 && key.dz == story->second.height) {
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
