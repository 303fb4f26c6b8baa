#include "model/AnalysisIds.h"

#include "plugin/services/LogManager.h"

#include <algorithm>
#include <limits>

namespace kvq::model {

namespace {
bool IsIdFloor(int floor) { return floor >= 0 && floor < kFloorCounterSlots; }
}  // namespace

std::optional<int32_t> MakeFloorId(int floor, int number) {
  if (!IsIdFloor(floor) || number < 0 || number >= kIdsPerFloor) {
    LogError(L"编号超出范围: 第%d层第%d号, 楼层须在0..%d之间, 序号须在0..%d之间", floor, number, kFloorCounterSlots - 1,
             kIdsPerFloor - 1);
    return std::nullopt;
  }
  return floor * kIdsPerFloor + number;
}

std::optional<int32_t> NextFloorId(int floor, int& counter) {
  if (counter < kIdsPerFloor) ++counter;
  return MakeFloorId(floor, counter);
}

int* FloorCounters::At(int floor) {
  if (!IsIdFloor(floor)) {
    LogError(L"楼层号%d超出计数表范围(0..%d)", floor, kFloorCounterSlots - 1);
    return nullptr;
  }
  return &counters_[static_cast<size_t>(floor)];
}

std::optional<int32_t> NextIdAfter(int32_t largestId) {
  if (largestId == std::numeric_limits<int32_t>::max()) {
    LogError(L"编号%d已是最大值, 无法再编新号", largestId);
    return std::nullopt;
  }
  return std::max(1, largestId + 1);
}

}  // namespace kvq::model
