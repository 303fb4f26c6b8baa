#pragma once
// Records numbered 1, 2, 3, ... in the order they are made, kept in one vector: finding a record by
// its number is an index, not a search. The interface is the part of an ordered map that the wall
// mesher and its callers use; iteration visits the records in ascending number, as a map would.
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <utility>
#include <vector>

namespace kvq::gen {

template <class Record>
class NumberedTable {
 public:
  std::size_t size() const { return records_.size(); }
  bool empty() const { return records_.empty(); }
  void clear() { records_.clear(); }
  void reserve(std::size_t count) { records_.reserve(count); }

  // The record of a number; throws std::out_of_range for a number never made.
  Record& at(int32_t number) { return records_.at(Index(number)); }
  const Record& at(int32_t number) const { return records_.at(Index(number)); }
  // The record of a number, or null.
  Record* Find(int32_t number) { return Holds(number) ? &records_[Index(number)] : nullptr; }
  const Record* Find(int32_t number) const { return Holds(number) ? &records_[Index(number)] : nullptr; }
  bool Holds(int32_t number) const { return number >= 1 && Index(number) < records_.size(); }

  // The record of a number made so far, or a new one when number is the next: size() + 1.
  Record& operator[](int32_t number) {
    if (number >= 1 && Index(number) == records_.size()) records_.emplace_back();
    return records_.at(Index(number));
  }

  auto begin() { return records_.begin(); }
  auto end() { return records_.end(); }
  auto begin() const { return records_.begin(); }
  auto end() const { return records_.end(); }

 private:
  static std::size_t Index(int32_t number) { return static_cast<std::size_t>(number) - 1; }

  std::vector<Record> records_;
};

}  // namespace kvq::gen
