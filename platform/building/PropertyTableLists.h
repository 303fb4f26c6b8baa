#pragma once
// The property table's per-entity lists, stored compactly: a model holds a few properties on each of
// hundreds of thousands of entities. Each entity takes one slot of an open-addressed table (its id,
// its count and where its list lies), and the lists lie one after another in shared segments of
// entries, so that an entity costs no allocation and no node of its own. A list that outgrows its
// room moves to the end of the segments, unless it lies there already and grows in place (the
// usual case: an entity's properties are written one after another); the room it leaves is
// reclaimed when such rooms come to outweigh the lists.
#include "building/PropertyNumbers.h"

#include <cstddef>
#include <cstdint>
#include <span>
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
  struct Slot {
    std::int32_t entity = 0;
    std::uint32_t count = 0;
    std::uint32_t segment = kVacant;  // kVacant: no entity; kNoRoom: an entity given no room yet
    std::uint32_t offset = 0;
  };
  static constexpr std::uint32_t kVacant = 0xFFFFFFFF;
  static constexpr std::uint32_t kNoRoom = 0xFFFFFFFE;

  // The place of the entity's slot, or kNone.
  static constexpr std::size_t kNone = static_cast<std::size_t>(-1);
  std::size_t PlaceOf(std::int32_t entity) const;
  // The slot of the entity, made when it has none.
  Slot& SlotFor(std::int32_t entity);
  // The slots' place to start looking for an entity (slots_ is not empty).
  std::size_t HomeOf(std::int32_t entity) const;
  void Rehash(std::size_t slotCount);
  PropertyEntry* ListOf(const Slot& slot) { return segments_[slot.segment].data() + slot.offset; }
  const PropertyEntry* ListOf(const Slot& slot) const { return segments_[slot.segment].data() + slot.offset; }
  // Gives the slot's list room for one more entry.
  void MakeRoom(Slot& slot);
  // Room for `count` entries at the end of the segments: its segment and offset.
  std::pair<std::uint32_t, std::uint32_t> Allocate(std::size_t count);
  // Lays every list out afresh, one after another, leaving no room unused but the one more entry
  // the growing list is to take.
  void Compact(const Slot& growing);

  std::vector<Slot> slots_;
  std::size_t entityCount_ = 0;
  std::vector<std::vector<PropertyEntry>> segments_;
  // Where the room allocated last starts: the one list that can grow in place.
  std::uint32_t lastSegment_ = kVacant;
  std::uint32_t lastOffset_ = 0;
  std::size_t entryCount_ = 0;     // entries in the lists
  std::size_t unusedEntries_ = 0;  // room left behind by lists that moved
};

}  // namespace kvqhost
