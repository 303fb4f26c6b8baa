#pragma once
// The store's index of grid lines by the pair of nodes they join: GridLineKey → line id. An open
// hash table in one array (linear probing, erasure by shifting back), 16 bytes a slot, where a
// node-based map spent a 64-byte block per line. It answers lookups only: a walk of it meets the
// entries in no particular order (the same for the same sequence of changes).
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <utility>
#include <vector>

namespace kvq::model {

class GridLineIndex {
 public:
  using Entry = std::pair<int64_t, int32_t>;  // (key, line id)

  // Walks the occupied slots. Entries are read only; operator[] changes an id.
  class const_iterator {
   public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = Entry;
    using difference_type = std::ptrdiff_t;
    using pointer = const Entry*;
    using reference = const Entry&;

    const_iterator() = default;
    const Entry& operator*() const { return *at_; }
    const Entry* operator->() const { return at_; }
    const_iterator& operator++() {
      at_ = SkipEmpty(at_ + 1, end_);
      return *this;
    }
    const_iterator operator++(int) {
      const_iterator before = *this;
      ++*this;
      return before;
    }
    bool operator==(const const_iterator& other) const { return at_ == other.at_; }

   private:
    friend class GridLineIndex;
    const_iterator(const Entry* at, const Entry* end) : at_(at), end_(end) {}
    const Entry* at_ = nullptr;
    const Entry* end_ = nullptr;
  };

  const_iterator begin() const { return {SkipEmpty(slots_.data(), SlotsEnd()), SlotsEnd()}; }
  const_iterator end() const { return {SlotsEnd(), SlotsEnd()}; }
  const_iterator find(int64_t key) const;

  // The id under key, a new entry naming 0 being made first when there is none.
  int32_t& operator[](int64_t key);
  // Erases the entry under key; answers how many went (0 or 1).
  std::size_t erase(int64_t key);
  void erase(const_iterator entry);

  std::size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  // Erases every entry and keeps the room.
  void clear();
  // Room for count entries without a rehash.
  void reserve(std::size_t count);
  // Moves the entries into the smallest table they fill to at most seven slots in eight, when that
  // is smaller, for an index that is mostly searched from now on; the next new entry grows it again.
  void Compact();

 private:
  // No GridLineKey is this: its high half, the larger node, would be below its low half.
  static constexpr int64_t kNoKey = static_cast<int64_t>(0x800000007FFFFFFFull);

  static const Entry* SkipEmpty(const Entry* at, const Entry* end) {
    while (at != end && at->first == kNoKey) ++at;
    return at;
  }
  const Entry* SlotsEnd() const { return slots_.data() + slots_.size(); }
  std::size_t Home(int64_t key) const;
  // The slot holding key, or the empty slot where it would go; the table is never full.
  std::size_t SlotOf(int64_t key) const;
  void EraseSlot(std::size_t slot);
  void Rehash(std::size_t slotCount);

  std::vector<Entry> slots_;  // a power of two of them, or none
  std::size_t size_ = 0;
};

}  // namespace kvq::model
