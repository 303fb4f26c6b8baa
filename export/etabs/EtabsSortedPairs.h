#pragma once
// The small sorted map of the ETABS export model's records.
#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <stdexcept>
#include <tuple>
#include <utility>
#include <vector>

namespace kvq::etabs {

// A small map held as one array of (key, value) pairs in ascending key order, each key once, walked
// like a std::map. The model's per-record maps hold a few entries and are often empty, where a
// std::map would take twice the room in every record and a node for every entry.
template <class Key, class Value>
class SortedPairs {
 public:
  using value_type = std::pair<Key, Value>;
  using iterator = typename std::vector<value_type>::iterator;
  using const_iterator = typename std::vector<value_type>::const_iterator;

  SortedPairs() = default;
  SortedPairs(std::initializer_list<value_type> pairs) {
    for (const value_type& pair : pairs) try_emplace(pair.first, pair.second);
  }
  // Adds the pair unless its key is present; the pair of the key and whether it was added.
  template <class... Args>
  std::pair<iterator, bool> try_emplace(const Key& key, Args&&... args) {
    const auto place = LowerBound(pairs_, key);
    if (place != pairs_.end() && !(key < place->first)) return {place, false};
    return {pairs_.emplace(place, std::piecewise_construct, std::forward_as_tuple(key),
                           std::forward_as_tuple(std::forward<Args>(args)...)),
            true};
  }
  std::pair<iterator, bool> emplace(const Key& key, const Value& value) { return try_emplace(key, value); }
  // The value of the key, added as Value{} when missing.
  Value& operator[](const Key& key) { return try_emplace(key).first->second; }
  // The value of the key; throws std::out_of_range when it holds none.
  const Value& at(const Key& key) const {
    const auto found = find(key);
    if (found == pairs_.end()) throw std::out_of_range("no entry under the key");
    return found->second;
  }
  iterator find(const Key& key) { return Find(pairs_, key); }
  const_iterator find(const Key& key) const { return Find(pairs_, key); }
  std::size_t count(const Key& key) const { return find(key) == pairs_.end() ? 0 : 1; }
  iterator begin() { return pairs_.begin(); }
  iterator end() { return pairs_.end(); }
  const_iterator begin() const { return pairs_.begin(); }
  const_iterator end() const { return pairs_.end(); }
  auto rbegin() const { return pairs_.rbegin(); }
  auto rend() const { return pairs_.rend(); }
  std::size_t size() const { return pairs_.size(); }
  bool empty() const { return pairs_.empty(); }
  // Makes room for count pairs, so that adding them takes no further allocation.
  void reserve(std::size_t count) { pairs_.reserve(count); }
  friend bool operator==(const SortedPairs&, const SortedPairs&) = default;

 private:
  // The first pair whose key is not below the key, in the pairs as given (const or not).
  template <class Pairs>
  static auto LowerBound(Pairs& pairs, const Key& key) {
    return std::lower_bound(pairs.begin(), pairs.end(), key,
                            [](const value_type& pair, const Key& k) { return pair.first < k; });
  }
  // The pair of the key, or the end.
  template <class Pairs>
  static auto Find(Pairs& pairs, const Key& key) {
    const auto place = LowerBound(pairs, key);
    return place != pairs.end() && !(key < place->first) ? place : pairs.end();
  }

  std::vector<value_type> pairs_;
};

}  // namespace kvq::etabs
