#pragma once
// Finds the entries of an ordered map (or set) for keys asked in ascending order, each step moving
// on from the last: a walk of n keys costs n + the map's size, not n searches. So a walk of one id
// table reads the entries another table holds for the same ids without a search for each.
#include <iterator>
#include <utility>

namespace kvq::model {

template <class Table>
class AscendingLookup {
 public:
  explicit AscendingLookup(Table& table) : table_(table), at_(std::begin(table)) {}

  // The entry of key, or null; key must not be below the key asked before.
  auto Find(const typename Table::key_type& key) -> decltype(&*std::begin(std::declval<Table&>())) {
    while (at_ != std::end(table_) && KeyOf(*at_) < key) ++at_;
    return at_ != std::end(table_) && !(key < KeyOf(*at_)) ? &*at_ : nullptr;
  }

 private:
  template <class Entry>
  static const auto& KeyOf(const Entry& entry) {
    if constexpr (requires { entry.first; })
      return entry.first;
    else
      return entry;
  }

  Table& table_;
  decltype(std::begin(std::declval<Table&>())) at_;
};

}  // namespace kvq::model
