#pragma once
// The entries of an id-ordered table sorted out by floor in one walk, so that building the records
// floor by floor visits each entry once instead of once per floor.
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <type_traits>
#include <utility>
#include <vector>

namespace kvq::output {

// Bucket f (0..floorCount) lists, in the table's order, the (id, entry) pairs whose floor, as
// floorOf(entry) answers it, is f; entries of any other floor are in no bucket.
template <class Entry>
using FloorBuckets = std::vector<std::vector<std::pair<int32_t, const Entry*>>>;

template <class Table>
using TableEntry = std::remove_cvref_t<decltype((*std::begin(std::declval<const Table&>())).second)>;

template <class Table, class FloorOf>
FloorBuckets<TableEntry<Table>> SortByFloor(const Table& table, int floorCount, FloorOf floorOf) {
  FloorBuckets<TableEntry<Table>> buckets(static_cast<std::size_t>(floorCount < 0 ? 0 : floorCount) + 1);
  for (const auto& [id, entry] : table) {
    const int floor = floorOf(entry);
    if (floor >= 0 && floor <= floorCount) buckets[static_cast<std::size_t>(floor)].emplace_back(id, &entry);
  }
  return buckets;
}

}  // namespace kvq::output
