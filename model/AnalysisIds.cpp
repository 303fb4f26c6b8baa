#include "model/AnalysisIds.h"

#include "services/LogManager.h"
#include "resources/StringTable.h"
#include "resources/strings/ModelStringIds.h"

#include <algorithm>
#include <limits>

namespace kvq::model {

namespace {
bool IsIdFloor(int floor) { return floor >= 0 && floor < kFloorCounterSlots; }
}  // namespace

std::optional<int32_t> MakeFloorId(int floor, int number) {
  if (!IsIdFloor(floor) || number < 0 || number >= kIdsPerFloor) {
    LogError(LoadResString(kStrIdOutOfRange), floor, number, kFloorCounterSlots - 1, kIdsPerFloor - 1);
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
    LogError(LoadResString(kStrIdFloorOutOfRange), floor, kFloorCounterSlots - 1);
    return nullptr;
  }
  return &counters_[static_cast<size_t>(floor)];
}

std::optional<int32_t> NextIdAfter(int32_t largestId) {
  if (largestId == std::numeric_limits<int32_t>::max()) {
    LogError(LoadResString(kStrIdsExhausted), largestId);
    return std::nullopt;
  }
  return std::max(1, largestId + 1);
}

}  // namespace kvq::model
