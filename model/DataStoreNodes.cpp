// The node registries of the data store.
#include "model/DataStore.h"

#include "model/AscendingLookup.h"

#include <cmath>

using namespace kvq::model;

namespace {

bool WithinTolerance(float difference, int32_t tolerance) {
  const float bound = static_cast<float>(tolerance);
  return difference >= -bound && difference <= bound;
}

}  // namespace

int32_t CPDataSS::StoreNode(CPJD& node, int32_t id, NodePointIndex& index) {
  node.id = id;
  // Copied where the table makes the entry, rather than made empty and then assigned: the callers
  // chose an id the table does not hold.
  if (auto [entry, made] = nodes.try_emplace(id, node); !made) entry->second = node;
  index.Add(node.Position(), id);
  return id;
}

int32_t CPDataSS::FindOrAddNode(CPJD& node, int& counter, int32_t tolerance) {
  int32_t foundId = 0;
  if (nodeIndex.Find(node.Position(), foundId)) {
    if (CPJD* stored = FindNode(foundId)) {
      const bool accepted = tolerance == -1 || (WithinTolerance(node.x - stored->x, tolerance) &&
                                                WithinTolerance(node.y - stored->y, tolerance) &&
                                                WithinTolerance(node.z - stored->z, tolerance));
      if (accepted) {
        if (stored->kind == kFreeNode && node.kind == kSupportNode) stored->kind = kSupportNode;
        return foundId;
      }
    }
  }
  // A negative number on a floor is no host number: like 0, it takes its id from the counter.
  const int number = node.numberOnFloor > 0 ? node.numberOnFloor : -1;
  const int32_t id =
      ChooseFloorId(node.floor, number, counter, [this](int32_t candidate) { return nodes.contains(candidate); });
  if (id == kUnsetId) return kUnsetId;
  return StoreNode(node, id, nodeIndex);
}

int32_t CPDataSS::FindOrAddIndexedNode(CPJD& node, int& counter, NodePointIndex& index) {
  int32_t foundId = 0;
  if (index.Find(node.Position(), foundId)) return foundId;
  const int32_t id =
      ChooseFloorId(node.floor, -1, counter, [this](int32_t candidate) { return nodes.contains(candidate); });
  if (id == kUnsetId) return kUnsetId;
  return StoreNode(node, id, index);
}

int32_t CPDataSS::FindOrAddSolidNode(CPJD& node, int& counter) {
  return FindOrAddIndexedNode(node, counter, solidNodeIndex);
}

int32_t CPDataSS::FindOrAddMeshResultNode(CPJD& node, int& counter) {
  return FindOrAddIndexedNode(node, counter, meshNodeIndex);
}

void CPDataSS::RebuildNodeIndex() {
  // The nodes and the adjusted positions, both in id order, walked side by side.
  std::vector<NodePointIndex::Entry> positions;
  positions.reserve(nodes.size());
  AscendingLookup adjusted(adjustedCoords);
  for (const auto& [id, node] : nodes) {
    const auto* moved = adjusted.Find(id);
    positions.push_back({moved ? moved->second : node.Position(), id});
  }
  nodeIndex.Rebuild(std::move(positions));
}
