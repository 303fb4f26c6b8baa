#include "model/solid/SolidNodes.h"

#include "model/DataStore.h"
#include "plugin/GeometryHelpers.h"
#include "plugin/LogManager.h"

#include <algorithm>

SolidNodeMaker::SolidNodeMaker(CPDataSS& store, const CPObj& member)
    : store_(store), member_(member), counters_(std::max(kFloorCounterSlots, store.floorCount + 1), 0) {
  MaxNodeIndexPerFloor(store.nodes, std::max(0, store.floorCount), counters_.data());
  if (member.floor < 0 || member.floor >= kFloorCounterSlots) {
    LogError(L"%s: 楼层号超出节点计数表范围(0..%d), 不划分实体单元", DescriptionHead(member).GetString(),
             kFloorCounterSlots - 1);
    failed_ = true;
  }
}

int32_t SolidNodeMaker::At(const Point3f& p) {
  if (failed_) return 0;
  CPJD node;
  node.floor = member_.floor;
  node.tower = member_.tower;
  node.SetPosition(p);
  int32_t id = store_.FindOrAddSolidNode(node, counters_[member_.floor]);
  if (id == kUnsetId) {
    failed_ = true;
    return 0;
  }
  return id;
}
