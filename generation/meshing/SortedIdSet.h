#pragma once
// A set of ids kept as one sorted vector: the mesh nodes of a grid line are added mostly in rising
// number, so an addition is usually an append, and walking the set reads contiguous memory. The
// interface is the part of an ordered set that the wall mesher and its callers use.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace kvq::gen {

class SortedIdSet {
 public:
  using const_iterator = std::vector<int32_t>::const_iterator;

  std::size_t size() const { return ids_.size(); }
  bool empty() const { return ids_.empty(); }
  const_iterator begin() const { return ids_.begin(); }
  const_iterator end() const { return ids_.end(); }
  auto rbegin() const { return ids_.rbegin(); }
  auto rend() const { return ids_.rend(); }
  std::size_t count(int32_t id) const { return std::binary_search(ids_.begin(), ids_.end(), id) ? 1 : 0; }

  // Adds the id unless held; whether it was added.
  bool insert(int32_t id) {
    if (ids_.empty() || ids_.back() < id) {
      ids_.push_back(id);
      return true;
    }
    const auto at = std::lower_bound(ids_.begin(), ids_.end(), id);
    if (at != ids_.end() && *at == id) return false;
    ids_.insert(at, id);
    return true;
  }

  bool operator==(const SortedIdSet&) const = default;

 private:
  std::vector<int32_t> ids_;
};

}  // namespace kvq::gen
