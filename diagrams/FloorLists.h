#pragma once
// Objects of a table listed by floor once, so that drawing the floors of a list walks each floor's
// own objects instead of every table once per floor. The lists keep the table's order (ascending
// number); the objects of the ground level can be taken together with a floor's, in number order.
#include <algorithm>
#include <cstdint>
#include <iterator>
#include <map>
#include <utility>
#include <vector>

namespace kvq::diagrams {

template <class Object>
class FloorLists {
 public:
  using Entry = std::pair<int32_t, const Object*>;  // number, object

  // Entries must be added in ascending number.
  void Add(int floor, int32_t number, const Object& object) { lists_[floor].push_back({number, &object}); }

  // The objects of floor, and with the ground level those of floor 0 as well.
  std::vector<Entry> On(int floor, bool withGround) const {
    const std::vector<Entry>& own = Of(floor);
    if (!withGround || floor == 0) return own;
    const std::vector<Entry>& ground = Of(0);
    std::vector<Entry> merged;
    merged.reserve(own.size() + ground.size());
    std::merge(ground.begin(), ground.end(), own.begin(), own.end(), std::back_inserter(merged),
               [](const Entry& a, const Entry& b) { return a.first < b.first; });
    return merged;
  }

 private:
  const std::vector<Entry>& Of(int floor) const {
    static const std::vector<Entry> kNone;
    const auto list = lists_.find(floor);
    return list == lists_.end() ? kNone : list->second;
  }

  std::map<int, std::vector<Entry>> lists_;
};

// Lists every object of an id-keyed table by its own floor.
template <class Object, class Table>
FloorLists<Object> ListByFloor(const Table& table) {
  FloorLists<Object> lists;
  for (const auto& [id, object] : table) lists.Add(object.floor, id, object);
  return lists;
}

}  // namespace kvq::diagrams
