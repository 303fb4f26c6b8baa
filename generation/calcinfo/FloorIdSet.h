#pragma once
// A set of analysis ids that is asked about many times: per floor, a flag by number (an id is
// floor × 1,000,000 + n), so that making it costs a write per id and asking two reads, where a
// sorted list would be sorted once and searched for each question. Ids outside the scheme
// (negative ones) and numbers from kDenseNumbers up, which a stray id from the model file can
// carry, go to a sorted list beside the flags, so that no floor's flags grow beyond 8 KB.
#include "model/AnalysisIds.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace kvq::gen {

class FloorIdSet {
 public:
  void Add(int32_t id) {
    if (!Dense(id)) {
      others_.push_back(id);
      othersSorted_ = false;
      return;
    }
    const auto floor = static_cast<std::size_t>(id / kIdsPerFloor);
    const auto number = static_cast<std::size_t>(id % kIdsPerFloor);
    if (floor >= floors_.size()) floors_.resize(floor + 1);
    std::vector<bool>& flags = floors_[floor];
    if (number >= flags.size()) flags.resize(number + 1, false);
    flags[number] = true;
  }

  // Every id added; asked after the adding is done (the first question sorts the list beside).
  bool Contains(int32_t id) {
    if (!Dense(id)) {
      if (!othersSorted_) {
        std::sort(others_.begin(), others_.end());
        othersSorted_ = true;
      }
      return std::binary_search(others_.begin(), others_.end(), id);
    }
    const auto floor = static_cast<std::size_t>(id / kIdsPerFloor);
    const auto number = static_cast<std::size_t>(id % kIdsPerFloor);
    return floor < floors_.size() && number < floors_[floor].size() && floors_[floor][number];
  }

 private:
  static constexpr int32_t kDenseNumbers = 65536;

  static bool Dense(int32_t id) { return id >= 0 && id % kIdsPerFloor < kDenseNumbers; }

  std::vector<std::vector<bool>> floors_;  // by floor: whether the number is in the set
  std::vector<int32_t> others_;
  bool othersSorted_ = true;
};

}  // namespace kvq::gen
