#pragma once
// The property table's per-entity lists, stored compactly: a model holds a few properties on each of
// hundreds of thousands of entities. Entity ids come in runs of consecutive numbers, and are read
// mostly in the order of their runs: the ids share blocks of slots sixteen at a time (a slot holds
// its entity's count and where its list lies), found through a small open-addressed index of the
// blocks, so that ids read one after another read slots that lie side by side. The lists lie one
// after another in shared segments of entries, so that an entity costs no allocation and no node
// of its own. A list that outgrows its room moves to the end of the segments, unless it lies there
// already and grows in place (the usual case: an entity's properties are written one after
// another); the room it leaves is reclaimed when such rooms come to outweigh the lists.
//
// Memory for slots and index: ids in runs take about 10 bytes an entity; ids that share no block
// take a block each, about 150 bytes an entity.
#include "building/PropertyNumbers.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

namespace kvqhost {

// One property of an entity: its numbers and its label (the table's id for its spelling and type).
struct PropertyEntry {
  // The numbers leave room at their end for the label: an entry takes 16 bytes, not 24.
  [[no_unique_address]] PropertyNumbers numbers;
  std::uint32_t label = 0;
};

class PropertyLists {
 public:
  // The entity's list (empty when it holds none), valid until the next insertion.
  std::span<PropertyEntry> Of(std::int32_t entity);
  std::span<const PropertyEntry> Of(std::int32_t entity) const;
  // Inserts the entry at place `at` of the entity's list (at most its length); the entries from there
  // on move up one place.
  void Insert(std::int32_t entity, std::size_t at, PropertyEntry entry);
  // Keeps the first `count` entries of the entity's list (count at most its length), releasing the rest.
  void Truncate(std::int32_t entity, std::size_t count);
  // The entities holding at least one entry, in increasing order.
  std::vector<std::int32_t> SortedEntities() const;

 private:
  // Where a list lies: its segment's number above its offset in the segment (kSegmentBits).
  using ListPlace = std::uint32_t;
  static constexpr ListPlace kNoRoom = 0xFFFFFFFF;
  struct Slot {
    std::uint32_t count = 0;
    ListPlace place = kNoRoom;  // kNoRoom: the entity was given no room
  };
  // A block holds the slots of the ids that differ only in their low kBlockBits bits; its key is the
  // rest of the id's bits.
  static constexpr unsigned kBlockBits = 4;
  using Block = std::array<Slot, std::size_t{1} << kBlockBits>;
  struct IndexEntry {
    std::uint32_t key = 0;
    std::uint32_t block = kNoBlock;  // its place in blocks_; kNoBlock: a vacant entry
  };
  static constexpr std::uint32_t kNoBlock = 0xFFFFFFFF;

  static std::uint32_t KeyOf(std::int32_t entity) { return static_cast<std::uint32_t>(entity) >> kBlockBits; }
  static std::size_t PlaceInBlock(std::int32_t entity) {
    return static_cast<std::uint32_t>(entity) & ((std::uint32_t{1} << kBlockBits) - 1);
  }
  // The blocks that hold slots, in the order of their ids.
  std::vector<IndexEntry> BlocksInIdOrder() const;
  // The entity's slot, or null when its block has none.
  const Slot* Find(std::int32_t entity) const;
  Slot* Find(std::int32_t entity) { return const_cast<Slot*>(std::as_const(*this).Find(entity)); }
  // The slot of the entity, its block made when it has none.
  Slot& SlotFor(std::int32_t entity);
  // The index's place to start looking for a block key (index_ is not empty).
  std::size_t HomeOf(std::uint32_t key) const;
  void Rehash(std::size_t indexSize);
  // Gives the slot's list room for one more entry.
  void MakeRoom(Slot& slot);
  // Room for `count` entries at the end of the segments.
  ListPlace Allocate(std::size_t count);
  // Gives the slot's list room for `room` entries at the end of the segments and moves its entries
  // there from `from`, the segments the list lies in now.
  void MoveList(Slot& slot, std::vector<std::vector<PropertyEntry>>& from, std::size_t room);
  // Lays every list out afresh, one after another in id order, leaving no room unused but the one
  // more entry the growing list is to take.
  void Compact(const Slot& growing);

  std::vector<IndexEntry> index_;
  // The place in index_ of the block found last: reads and writes ask for one entity, or for ids of
  // one block, several times running, and find it there without probing. It is a hint, checked
  // against the index before use, so that no change to the index leaves it wrong.
  mutable std::size_t lastFound_ = 0;
  std::vector<Block> blocks_;
  std::size_t entityCount_ = 0;  // entities holding at least one entry
  std::vector<std::vector<PropertyEntry>> segments_;
  // Where the room allocated last starts: the one list that can grow in place.
  ListPlace lastPlace_ = kNoRoom;
  std::size_t entryCount_ = 0;     // entries in the lists
  std::size_t unusedEntries_ = 0;  // room left behind by lists that moved
};

}  // namespace kvqhost
