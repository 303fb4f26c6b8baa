#pragma once
// Values a build finds once per key (a floor, a kind of member on a standard floor) and then reads
// for every member with that key. Members come floor by floor, kind by kind, so the value last read
// is kept at hand: most reads cost one comparison of keys rather than a search of the map.
#include <map>

namespace kvq::output {

template <class Key, class Value>
class FoundOnce {
 public:
  // The value of the key, made by make() the first time the key is asked for.
  template <class Make>
  const Value& Of(const Key& key, Make make) {
    if (last_ != nullptr && lastKey_ == key) return *last_;
    auto found = values_.find(key);
    if (found == values_.end()) found = values_.emplace(key, make()).first;
    lastKey_ = key;
    last_ = &found->second;
    return *last_;
  }

 private:
  std::map<Key, Value> values_;  // nodes do not move: last_ stays valid
  Key lastKey_{};
  const Value* last_ = nullptr;
};

}  // namespace kvq::output
