#pragma once
// A value per node gathered from (node, value) entries into one list sorted by node, for a table a
// pass fills first and then only reads: a std::map or hash map of it would take an allocation per
// node. The entries of one node combine in the order they were added; a node without entries reads
// as 0.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

namespace kvq::gen {

class NodeValues {
 public:
  using Entry = std::pair<int32_t, int32_t>;  // node, value

  // Room for count entries, for a pass that knows about how many it will add.
  void Reserve(std::size_t count) { entries_.reserve(count); }
  void Add(int32_t node, int32_t value) { entries_.emplace_back(node, value); }
  // Done adding: combine(held, next) makes a node's value of its entries.
  template <class Combine>
  void Seal(Combine combine) {
    std::stable_sort(entries_.begin(), entries_.end(), [](const Entry& a, const Entry& b) { return a.first < b.first; });
    std::size_t kept = 0;
    for (std::size_t k = 0; k < entries_.size(); ++k) {
      if (kept > 0 && entries_[kept - 1].first == entries_[k].first)
        entries_[kept - 1].second = combine(entries_[kept - 1].second, entries_[k].second);
      else
        entries_[kept++] = entries_[k];
    }
    entries_.resize(kept);
  }
  // The node's value; 0 for a node without one.
  int32_t At(int32_t node) const {
    const auto found = std::lower_bound(entries_.begin(), entries_.end(), node,
                                        [](const Entry& entry, int32_t wanted) { return entry.first < wanted; });
    return found != entries_.end() && found->first == node ? found->second : 0;
  }
  // The nodes and their values, ascending by node (once sealed).
  std::span<const Entry> Entries() const { return entries_; }

 private:
  std::vector<Entry> entries_;
};

}  // namespace kvq::gen
