#pragma once
// A map of a few entries kept as one vector sorted by key: a mesh node is used by one to four walls,
// so a lookup is a short scan and adding an entry allocates at most once. The interface is the part
// of an ordered map that the wall mesher and its callers use; iteration is in ascending key order.
#include <algorithm>
#include <cstddef>
#include <stdexcept>
#include <utility>
#include <vector>

namespace kvq::gen {

template <class Key, class Value>
class SmallSortedMap {
 public:
  using value_type = std::pair<Key, Value>;
  using iterator = typename std::vector<value_type>::iterator;
  using const_iterator = typename std::vector<value_type>::const_iterator;

  std::size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }
  iterator begin() { return entries_.begin(); }
  iterator end() { return entries_.end(); }
  const_iterator begin() const { return entries_.begin(); }
  const_iterator end() const { return entries_.end(); }

  iterator find(const Key& key) {
    const iterator at = LowerBound(key);
    return at != entries_.end() && at->first == key ? at : entries_.end();
  }
  const_iterator find(const Key& key) const {
    const auto at = std::lower_bound(entries_.begin(), entries_.end(), key,
                                     [](const value_type& entry, const Key& k) { return entry.first < k; });
    return at != entries_.end() && at->first == key ? at : entries_.end();
  }
  std::size_t count(const Key& key) const { return find(key) != end() ? 1 : 0; }
  // The value of a held key; throws std::out_of_range for another.
  const Value& at(const Key& key) const {
    const auto held = find(key);
    if (held == end()) throw std::out_of_range("SmallSortedMap::at");
    return held->second;
  }

  // Adds the entry unless its key is held; the held entry and whether it was added.
  std::pair<iterator, bool> insert(const value_type& entry) {
    const iterator at = LowerBound(entry.first);
    if (at != entries_.end() && at->first == entry.first) return {at, false};
    return {entries_.insert(at, entry), true};
  }
  // The value of key, added value-initialised when the key is not held.
  Value& operator[](const Key& key) { return insert({key, Value{}}).first->second; }

 private:
  iterator LowerBound(const Key& key) {
    return std::lower_bound(entries_.begin(), entries_.end(), key,
                            [](const value_type& entry, const Key& k) { return entry.first < k; });
  }

  std::vector<value_type> entries_;
};

}  // namespace kvq::gen
