#pragma once
// Identifiers of the analysis model. An object made for a floor gets floor × 1,000,000 + n, n being
// its number within that floor and its kind; -9999 marks an id or floor that was never set.
#include <array>
#include <cstdint>
#include <optional>

constexpr int32_t kUnsetId = -9999;
constexpr int32_t kIdsPerFloor = 1000000;
// Running counters are kept per floor in tables of this many entries, indexed by the floor number,
// so floor numbers in identifiers stay below it.
constexpr int kFloorCounterSlots = 500;

namespace kvq::model {

// floor × 1,000,000 + number. nullopt, with an error in the log, when the floor lies outside
// 0..499 or the number outside 0..999,999: such an id would fall into another floor's range.
std::optional<int32_t> MakeFloorId(int floor, int number);

// Raises a floor's running counter by one and makes the id of the new value; nullopt (reported as
// by MakeFloorId) when the floor's range is used up. The counter is left raised either way.
std::optional<int32_t> NextFloorId(int floor, int& counter);

// The id a new object of a floor takes: floor × 1,000,000 + preferredNumber when that number is
// given (not negative) and the id is free, else the first free id the counter gives. The registries
// never overwrite: a counter-made id is tested again until a free one is found. -9999 when the
// floor's ids are used up or out of range (reported in the log).
template <class IsTaken>
int32_t ChooseFloorId(int floor, int preferredNumber, int& counter, IsTaken&& isTaken) {
  if (preferredNumber >= 0) {
    const std::optional<int32_t> id = MakeFloorId(floor, preferredNumber);
    if (!id) return kUnsetId;
    if (!isTaken(*id)) return *id;
  }
  for (;;) {
    const std::optional<int32_t> id = NextFloorId(floor, counter);
    if (!id) return kUnsetId;
    if (!isTaken(*id)) return *id;
  }
}

// The id after the largest one of an id-keyed map (1 when it holds no positive id), for tables whose
// records are numbered 1, 2, … (materials, sections, loads): a new record never lands on an id an
// archive reader created. nullopt, with an error in the log, when the largest id is the largest int32,
// as a damaged archive can leave it.
std::optional<int32_t> NextIdAfter(int32_t largestId);
template <class Table>
std::optional<int32_t> NextTableId(const Table& table) {
  if constexpr (requires { table.LargestId(); }) {
    return NextIdAfter(table.LargestId());
  } else {
    return NextIdAfter(table.empty() ? 0 : table.rbegin()->first);
  }
}

// One running counter per floor for one kind of object, as the loading stage keeps them.
class FloorCounters {
 public:
  // The counter of a floor; null, with an error in the log, for a floor outside the table.
  int* At(int floor);

 private:
  std::array<int, kFloorCounterSlots> counters_{};
};

}  // namespace kvq::model
