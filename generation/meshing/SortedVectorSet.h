#pragma once
// A set kept as one sorted array, the first few keys inside the set itself: the mesh nodes of a grid
// line are added mostly in rising number, and its wall edges in rising wall id, so an addition is
// usually an append, and walking the set reads contiguous memory with no node allocated per entry.
// A grid line holds three or four nodes and one to four wall edges, so most sets never allocate;
// a larger one moves its keys to the heap. The interface is the part of an ordered set that the wall
// mesher and its callers use.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <vector>

namespace kvq::gen {

template <class Key, std::size_t kInline = 4>
class SortedVectorSet {
 public:
  using const_iterator = const Key*;

  std::size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  const_iterator begin() const { return onHeap_ ? spill_.data() : inline_.data(); }
  const_iterator end() const { return begin() + size_; }
  auto rbegin() const { return std::reverse_iterator<const_iterator>(end()); }
  auto rend() const { return std::reverse_iterator<const_iterator>(begin()); }
  // Room for count keys: on the heap only when they cannot stay inside.
  void reserve(std::size_t count) {
    if (onHeap_ || count > kInline) ToHeap(count);
  }
  // Drops every key, keeping the heap's room, once made, for the keys added next.
  void clear() {
    spill_.clear();
    size_ = 0;
    onHeap_ = false;
  }
  std::size_t count(const Key& key) const { return std::binary_search(begin(), end(), key) ? 1 : 0; }

  // Adds the key unless held; whether it was added.
  bool insert(const Key& key) {
    const Key* const at = std::lower_bound(begin(), end(), key);
    if (at != end() && *at == key) return false;
    const auto index = static_cast<std::size_t>(at - begin());
    if (!onHeap_ && size_ < kInline) {
      for (std::size_t k = size_; k > index; --k) inline_[k] = inline_[k - 1];
      inline_[index] = key;
    } else {
      if (!onHeap_) ToHeap(2 * kInline);
      spill_.insert(spill_.begin() + static_cast<std::ptrdiff_t>(index), key);
    }
    ++size_;
    return true;
  }

  bool operator==(const SortedVectorSet& other) const { return std::equal(begin(), end(), other.begin(), other.end()); }

 private:
  // The keys on the heap, with room for count at least.
  void ToHeap(std::size_t count) {
    spill_.reserve(std::max<std::size_t>(count, size_));
    if (onHeap_) return;
    spill_.assign(inline_.begin(), inline_.begin() + static_cast<std::ptrdiff_t>(size_));
    onHeap_ = true;
  }

  std::array<Key, kInline> inline_{};
  std::vector<Key> spill_;  // all the keys once they are on the heap
  uint32_t size_ = 0;
  bool onHeap_ = false;
};

// Mesher numbers, model node ids.
using SortedIdSet = SortedVectorSet<int32_t>;

}  // namespace kvq::gen
