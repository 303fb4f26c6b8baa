#pragma once
// A set of analysis ids (floor × 1,000,000 + number) that is asked about many times: per floor, a
// bit by number, so that adding an id is a write and asking about one two reads, where a sorted
// list would be sorted and searched and a hash set would hash. Negative ids (a beam plate's) and
// numbers from kDenseNumbers up, which a stray id from the model file can carry, are kept in an
// ordered set beside the bits, so that no floor's bits grow beyond 8 KB.
#include "model/AnalysisIds.h"

#include <cstddef>
#include <cstdint>
#include <set>
#include <vector>

namespace kvq::model {

class FloorIdSet {
 public:
  // Adds the id; false when the set held it already. An id within its floor's bits, the most
  // asked, is set here; the rest grows the bits or goes beside them.
  bool Insert(int32_t id) {
    if (id >= 0) {
      const auto floor = static_cast<std::size_t>(id / kIdsPerFloor);
      const auto number = static_cast<std::size_t>(id % kIdsPerFloor);
      if (floor < floors_.size() && number < floors_[floor].size()) {
        std::vector<bool>::reference held = floors_[floor][number];
        if (held) return false;
        held = true;
        return true;
      }
    }
    return InsertBeyondBits(id);
  }
  bool Contains(int32_t id) const {
    if (id >= 0) {
      const auto floor = static_cast<std::size_t>(id / kIdsPerFloor);
      const auto number = static_cast<std::size_t>(id % kIdsPerFloor);
      if (number < static_cast<std::size_t>(kDenseNumbers))
        return floor < floors_.size() && number < floors_[floor].size() && floors_[floor][number];
    }
    return others_.count(id) != 0;
  }

 private:
  static constexpr int32_t kDenseNumbers = 65536;

  bool InsertBeyondBits(int32_t id);

  std::vector<std::vector<bool>> floors_;  // by floor, then number: whether the id is held
  std::set<int32_t> others_;               // ids with no bit
};

}  // namespace kvq::model
