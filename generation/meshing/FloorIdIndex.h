#pragma once
// An index from analysis ids to records held elsewhere. An id is floor × 1,000,000 + n (a beam
// plate's is its beam's id negated), and the registries number the objects of a floor 1, 2, 3, ...,
// so the index is one vector of pointers per floor and sign, indexed by n: finding a record is two
// reads of adjacent memory, not a hash and a walk down a bucket's list. A floor's vector reaches
// the largest n indexed on it below kDenseNumbers; an id of a larger n (the model's ids come from
// its file, and a stray large number must not cost megabytes on every floor) is kept in a hash
// table beside the vectors.
#include "model/AnalysisIds.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <unordered_map>
#include <vector>

namespace kvq::gen {

template <class Target>
class FloorIdIndex {
 public:
  // The record of an id, or null.
  Target* Find(int32_t id) const {
    const Place place = PlaceOf(id);
    if (place.number >= kDenseNumbers) {
      const auto found = sparse_.find(id);
      return found != sparse_.end() ? found->second : nullptr;
    }
    const std::vector<std::vector<Target*>>& floors = bySign_[place.sign];
    if (place.floor >= floors.size()) return nullptr;
    const std::vector<Target*>& numbers = floors[place.floor];
    return place.number < numbers.size() ? numbers[place.number] : nullptr;
  }
  // The slot of an id, null until a record is set into it.
  Target*& Slot(int32_t id) {
    const Place place = PlaceOf(id);
    if (place.number >= kDenseNumbers) return sparse_.try_emplace(id, nullptr).first->second;
    std::vector<std::vector<Target*>>& floors = bySign_[place.sign];
    if (place.floor >= floors.size()) floors.resize(place.floor + 1);
    std::vector<Target*>& numbers = floors[place.floor];
    if (place.number >= numbers.size()) numbers.resize(place.number + 1, nullptr);
    return numbers[place.number];
  }
  void clear() {
    for (std::vector<std::vector<Target*>>& floors : bySign_) floors.clear();
    sparse_.clear();
  }

 private:
  // Numbers a floor's vector reaches at most (512 KB of pointers).
  static constexpr std::size_t kDenseNumbers = 65536;

  struct Place {
    std::size_t sign;
    std::size_t floor;
    std::size_t number;
  };
  static Place PlaceOf(int32_t id) {
    const int64_t magnitude = std::llabs(static_cast<int64_t>(id));
    return {id < 0 ? std::size_t{1} : std::size_t{0}, static_cast<std::size_t>(magnitude / ::kIdsPerFloor),
            static_cast<std::size_t>(magnitude % ::kIdsPerFloor)};
  }

  std::array<std::vector<std::vector<Target*>>, 2> bySign_;  // [0] ids from 0 up, [1] negative ids
  std::unordered_map<int32_t, Target*> sparse_;              // ids of numbers from kDenseNumbers up
};

}  // namespace kvq::gen
