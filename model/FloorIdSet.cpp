#include "model/FloorIdSet.h"

#include "model/AnalysisIds.h"

#include <algorithm>
#include <bit>
#include <cstddef>

namespace kvq::model {

namespace {

struct Place {
  std::size_t floor;
  std::size_t number;
};

Place PlaceOf(int32_t id) {
  return {static_cast<std::size_t>(id / kIdsPerFloor), static_cast<std::size_t>(id % kIdsPerFloor)};
}

}  // namespace

bool FloorIdSet::InsertBeyondBits(int32_t id) {
  if (id < 0) return others_.insert(id).second;
  const Place place = PlaceOf(id);
  if (place.number >= kDenseNumbers) return others_.insert(id).second;
  if (place.floor >= floors_.size()) floors_.resize(place.floor + 1);
  std::vector<bool>& numbers = floors_[place.floor];
  // Ids mostly come in increasing numbers: a floor's bits grow by doubling, not by one number at a
  // time, up to the last dense number.
  if (place.number >= numbers.size())
    numbers.resize(std::min<std::size_t>(kDenseNumbers, std::bit_ceil(place.number + 1)), false);
  std::vector<bool>::reference held = numbers[place.number];
  if (held) return false;
  held = true;
  return true;
}

}  // namespace kvq::model
