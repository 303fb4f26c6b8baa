#include "model/FloorIdSet.h"

#include "model/AnalysisIds.h"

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

bool FloorIdSet::Insert(int32_t id) {
  if (id < 0 || id % kIdsPerFloor >= kDenseNumbers) return others_.insert(id).second;
  const Place place = PlaceOf(id);
  if (place.floor >= floors_.size()) floors_.resize(place.floor + 1);
  std::vector<bool>& numbers = floors_[place.floor];
  if (place.number >= numbers.size()) numbers.resize(place.number + 1, false);
  if (numbers[place.number]) return false;
  numbers[place.number] = true;
  return true;
}

bool FloorIdSet::Contains(int32_t id) const {
  if (id < 0 || id % kIdsPerFloor >= kDenseNumbers) return others_.count(id) != 0;
  const Place place = PlaceOf(id);
  return place.floor < floors_.size() && place.number < floors_[place.floor].size() &&
         floors_[place.floor][place.number];
}

}  // namespace kvq::model
