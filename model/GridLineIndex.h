#pragma once
// The store's index of grid lines by the pair of nodes they join: GridLineKey → line id. One open
// hash table (linear probing, erasure by shifting back, 16 bytes a slot) per floor of the key's
// larger node (floor × kIdsPerFloor + n; keys outside the scheme share the first), where a
// node-based map spent a 64-byte block per line. The lines of a floor are made and searched
// together, so a floor's table stays in the cache while they are, where one table for the whole
// building scattered them over megabytes. It answers lookups only: a walk of it meets the entries
// in no particular order (the same for the same sequence of changes).
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <utility>
#include <vector>

namespace kvq::model {

class GridLineIndex {
 public:
  using Entry = std::pair<int64_t, int32_t>;  // (key, line id)

 private:
  // One floor's hash table.
  struct Table {
    std::vector<Entry> slots;  // a power of two of them, or none
    std::size_t size = 0;

    const Entry* SlotsEnd() const { return slots.data() + slots.size(); }
    std::size_t Home(int64_t key) const;
    // The slot holding key, or the empty slot where it would go; the table is never full.
    std::size_t SlotOf(int64_t key) const;
    const Entry* Find(int64_t key) const;
    void EraseSlot(std::size_t slot);
    void Rehash(std::size_t slotCount);
  };

 public:
  // Walks the occupied slots, table by table. Entries are read only; operator[] changes an id.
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
      at_ = SkipEmpty(at_ + 1, table_->SlotsEnd());
      Settle();
      return *this;
    }
    const_iterator operator++(int) {
      const_iterator before = *this;
      ++*this;
      return before;
    }
    bool operator==(const const_iterator& other) const { return table_ == other.table_ && at_ == other.at_; }

   private:
    friend class GridLineIndex;
    const_iterator(const Table* table, const Table* tablesEnd, const Entry* at)
        : table_(table), tablesEnd_(tablesEnd), at_(at) {}
    // From the end of a table on to the first entry of a later one; the end when there is none.
    void Settle() {
      while (table_ != tablesEnd_ && at_ == table_->SlotsEnd()) {
        if (++table_ == tablesEnd_) {
          at_ = nullptr;
        } else {
          at_ = SkipEmpty(table_->slots.data(), table_->SlotsEnd());
        }
      }
    }

    const Table* table_ = nullptr;
    const Table* tablesEnd_ = nullptr;
    const Entry* at_ = nullptr;  // null at the end
  };

  const_iterator begin() const;
  const_iterator end() const { return {TablesEnd(), TablesEnd(), nullptr}; }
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
  // Moves each floor's entries into the smallest table they fill to at most seven slots in eight,
  // when that is smaller, for an index that is mostly searched from now on; the next new entry of
  // a floor grows its table again.
  void Compact();

 private:
  // No GridLineKey is this: its high half, the larger node, would be below its low half.
  static constexpr int64_t kNoKey = static_cast<int64_t>(0x800000007FFFFFFFull);

  static const Entry* SkipEmpty(const Entry* at, const Entry* end) {
    while (at != end && at->first == kNoKey) ++at;
    return at;
  }
  const Table* TablesEnd() const { return tables_.data() + tables_.size(); }
  // The position in tables_ of the table that holds key, whether or not it exists yet.
  static std::size_t TableOf(int64_t key);

  std::vector<Table> tables_;  // by floor of the key's larger node; made up to the largest floor met
  std::size_t size_ = 0;
};

}  // namespace kvq::model
