#pragma once
// Records numbered 1, 2, 3, ... in the order they are made, kept in blocks of a fixed number of
// records: finding a record by its number is an index, not a search, and a growing table makes a
// new block rather than moving every record into fresh memory twice their size (the wall mesher
// registers its nodes one by one, some hundred thousand on a large building). A record stays where
// it was made until the table is cleared. The interface is the part of an ordered map that the wall
// mesher and its callers use; iteration visits the records in ascending number, as a map would.
#include "generation/meshing/ForwardWalk.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <vector>

namespace kvq::gen {

template <class Record>
class NumberedTable {
  static constexpr std::size_t kBlockShift = 10;
  static constexpr std::size_t kBlockRecords = std::size_t{1} << kBlockShift;
  using Block = std::unique_ptr<Record[]>;

 public:
  // Walks the records in ascending number; Entry is Record or const Record.
  template <class Entry>
  class Walk : public ForwardWalk<Entry> {
   public:
    Walk() = default;
    Walk(const Block* blocks, std::size_t index) : blocks_(blocks), index_(index) {}
    Entry& operator*() const { return At(blocks_, index_); }
    Entry* operator->() const { return &At(blocks_, index_); }
    Walk& operator++() {
      ++index_;
      return *this;
    }
    bool operator==(const Walk& other) const { return index_ == other.index_; }

   private:
    const Block* blocks_ = nullptr;
    std::size_t index_ = 0;
  };

  std::size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  void clear() {
    blocks_.clear();
    size_ = 0;
  }

  // The record of a number; throws std::out_of_range for a number never made.
  Record& at(int32_t number) {
    if (!Holds(number)) ThrowNotHeld();
    return At(blocks_.data(), Index(number));
  }
  const Record& at(int32_t number) const {
    if (!Holds(number)) ThrowNotHeld();
    return At(blocks_.data(), Index(number));
  }
  // The record of a number, or null.
  Record* Find(int32_t number) { return Holds(number) ? &At(blocks_.data(), Index(number)) : nullptr; }
  const Record* Find(int32_t number) const { return Holds(number) ? &At(blocks_.data(), Index(number)) : nullptr; }
  bool Holds(int32_t number) const { return number >= 1 && Index(number) < size_; }

  // The record of a number made so far, or a new one when number is the next: size() + 1.
  Record& operator[](int32_t number) {
    if (number >= 1 && Index(number) == size_) {
      if ((size_ & (kBlockRecords - 1)) == 0) blocks_.push_back(std::make_unique<Record[]>(kBlockRecords));
      ++size_;
    }
    return at(number);
  }

  Walk<Record> begin() { return {blocks_.data(), 0}; }
  Walk<Record> end() { return {blocks_.data(), size_}; }
  Walk<const Record> begin() const { return {blocks_.data(), 0}; }
  Walk<const Record> end() const { return {blocks_.data(), size_}; }

 private:
  static std::size_t Index(int32_t number) { return static_cast<std::size_t>(number) - 1; }
  // Kept out of at(), which the mesher calls at every node it reads, so that at() stays small
  // enough to be inlined.
  [[noreturn, gnu::cold, gnu::noinline]] static void ThrowNotHeld() {
    throw std::out_of_range("NumberedTable::at");
  }
  static Record& At(const Block* blocks, std::size_t index) {
    return blocks[index >> kBlockShift][index & (kBlockRecords - 1)];
  }

  std::vector<Block> blocks_;
  std::size_t size_ = 0;
};

}  // namespace kvq::gen
