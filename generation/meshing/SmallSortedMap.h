#pragma once
// A map of a few entries kept sorted by key, the first few inside the map itself: a mesh node is
// used by one to four walls, so a lookup is a short scan of memory next to the map, and only a
// node of more walls moves its entries to the heap. The interface is the part of an ordered map
// that the wall mesher and its callers use; iteration is in ascending key order.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <utility>
#include <vector>

namespace kvq::gen {

template <class Key, class Value, std::size_t kInline = 4>
class SmallSortedMap {
 public:
  using value_type = std::pair<Key, Value>;
  using iterator = value_type*;
  using const_iterator = const value_type*;

  std::size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  iterator begin() { return onHeap_ ? spill_.data() : inline_.data(); }
  iterator end() { return begin() + size_; }
  const_iterator begin() const { return onHeap_ ? spill_.data() : inline_.data(); }
  const_iterator end() const { return begin() + size_; }

  iterator find(const Key& key) {
    const iterator at = LowerBound(begin(), end(), key);
    return at != end() && at->first == key ? at : end();
  }
  const_iterator find(const Key& key) const {
    const const_iterator at = LowerBound(begin(), end(), key);
    return at != end() && at->first == key ? at : end();
  }
  std::size_t count(const Key& key) const { return find(key) != end() ? 1 : 0; }
  // The value of a held key; throws std::out_of_range for another.
  const Value& at(const Key& key) const {
    const const_iterator held = find(key);
    if (held == end()) throw std::out_of_range("SmallSortedMap::at");
    return held->second;
  }

  // Adds the entry unless its key is held; the held entry and whether it was added.
  std::pair<iterator, bool> insert(const value_type& entry) {
    const iterator at = LowerBound(begin(), end(), entry.first);
    if (at != end() && at->first == entry.first) return {at, false};
    const auto index = static_cast<std::size_t>(at - begin());
    if (!onHeap_ && size_ < kInline) {
      for (std::size_t k = size_; k > index; --k) inline_[k] = inline_[k - 1];
      inline_[index] = entry;
    } else {
      if (!onHeap_) {
        spill_.assign(inline_.begin(), inline_.begin() + static_cast<std::ptrdiff_t>(size_));
        onHeap_ = true;
      }
      spill_.insert(spill_.begin() + static_cast<std::ptrdiff_t>(index), entry);
    }
    ++size_;
    return {begin() + index, true};
  }
  // The value of key, added value-initialised when the key is not held.
  Value& operator[](const Key& key) { return insert({key, Value{}}).first->second; }
  // Drops every entry; the heap's room, once made, is kept for the entries added next.
  void clear() {
    spill_.clear();
    size_ = 0;
    onHeap_ = false;
  }

 private:
  template <class Iterator>
  static Iterator LowerBound(Iterator first, Iterator last, const Key& key) {
    return std::lower_bound(first, last, key, [](const value_type& entry, const Key& k) { return entry.first < k; });
  }

  std::array<value_type, kInline> inline_{};
  std::vector<value_type> spill_;  // all the entries once there are more than kInline
  uint32_t size_ = 0;              // with onHeap_, one word: a node's map is one of many
  bool onHeap_ = false;
};

}  // namespace kvq::gen
