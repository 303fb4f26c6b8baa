#pragma once
// Look-ups in an ordered map for keys asked in ascending order: one walk along the map answers
// them all, so a walk of one id table reads the entries another table holds for the same ids
// without a search for each.
#include <iterator>

namespace kvq::model {

template <class Map>
class AscendingLookup {
 public:
  explicit AscendingLookup(const Map& map) : at_(std::begin(map)), end_(std::end(map)) {}

  // The value under key; null when the map holds none. Keys asked must not descend.
  const typename Map::mapped_type* Find(const typename Map::key_type& key) {
    while (at_ != end_ && at_->first < key) ++at_;
    return at_ != end_ && at_->first == key ? &at_->second : nullptr;
  }

 private:
  typename Map::const_iterator at_;
  typename Map::const_iterator end_;
};

}  // namespace kvq::model
