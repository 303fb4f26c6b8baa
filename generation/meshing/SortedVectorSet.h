#pragma once
// A set kept as one sorted vector: the mesh nodes of a grid line are added mostly in rising number,
// and its wall edges in rising wall id, so an addition is usually an append, and walking the set
// reads contiguous memory with no node allocated per entry. The interface is the part of an ordered
// set that the wall mesher and its callers use.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace kvq::gen {

template <class Key>
class SortedVectorSet {
 public:
  using const_iterator = typename std::vector<Key>::const_iterator;

  std::size_t size() const { return keys_.size(); }
  bool empty() const { return keys_.empty(); }
  const_iterator begin() const { return keys_.begin(); }
  const_iterator end() const { return keys_.end(); }
  auto rbegin() const { return keys_.rbegin(); }
  auto rend() const { return keys_.rend(); }
  void reserve(std::size_t count) { keys_.reserve(count); }
  // Drops every key, keeping the room.
  void clear() { keys_.clear(); }
  std::size_t count(const Key& key) const { return std::binary_search(keys_.begin(), keys_.end(), key) ? 1 : 0; }

  // Adds the key unless held; whether it was added.
  bool insert(const Key& key) {
    if (keys_.empty() || keys_.back() < key) {
      keys_.push_back(key);
      return true;
    }
    const auto at = std::lower_bound(keys_.begin(), keys_.end(), key);
    if (at != keys_.end() && *at == key) return false;
    keys_.insert(at, key);
    return true;
  }

  bool operator==(const SortedVectorSet&) const = default;

 private:
  std::vector<Key> keys_;
};

// Mesher numbers, model node ids.
using SortedIdSet = SortedVectorSet<int32_t>;

}  // namespace kvq::gen
