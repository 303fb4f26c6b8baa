#include "building/PropertyTableLists.h"

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <utility>

namespace kvqhost {
namespace {

static_assert(sizeof(PropertyEntry) == 16, "an entry's label sits in the room its numbers leave at their end");

// Entries a segment holds (64 KB of them): what a segment leaves unused stays small, and a model's
// lists take a few hundred segments.
constexpr std::size_t kSegmentEntries = 4096;

// The room a list of `count` entries has at least: an entity holds a few properties, so a list
// grows by one entry up to four and by half beyond, not by doubling: three take the room of three.
std::size_t RoomFor(std::size_t count) {
  std::size_t room = std::min<std::size_t>(count, 4);
  while (room < count) room += room / 2;
  return room;
}

}  // namespace

std::size_t PropertyLists::HomeOf(std::int32_t entity) const {
  // Multiplying by 2^32 / golden ratio spreads ids that follow one another over the whole table; the
  // product's high bits then scale to the slot count.
  const std::uint32_t mixed = static_cast<std::uint32_t>(entity) * 0x9E3779B9u;
  return static_cast<std::size_t>((std::uint64_t{mixed} * slots_.size()) >> 32);
}

std::size_t PropertyLists::PlaceOf(std::int32_t entity) const {
  if (slots_.empty()) return kNone;
  for (std::size_t at = HomeOf(entity);; at = at + 1 == slots_.size() ? 0 : at + 1) {
    const Slot& slot = slots_[at];
    if (slot.segment == kVacant) return kNone;
    if (slot.entity == entity) return at;
  }
}

PropertyLists::Slot& PropertyLists::SlotFor(std::int32_t entity) {
  // At most seven slots in eight are taken, so that a look-up meets a vacant slot soon; the table
  // grows by half, not by doubling.
  if ((entityCount_ + 1) * 8 > slots_.size() * 7) Rehash(std::max<std::size_t>(16, slots_.size() + slots_.size() / 2));
  for (std::size_t at = HomeOf(entity);; at = at + 1 == slots_.size() ? 0 : at + 1) {
    Slot& slot = slots_[at];
    if (slot.segment == kVacant) {
      slot = Slot{entity, 0, kNoRoom, 0};
      ++entityCount_;
      return slot;
    }
    if (slot.entity == entity) return slot;
  }
}

void PropertyLists::Rehash(std::size_t slotCount) {
  if (slotCount > std::numeric_limits<std::uint32_t>::max())
    throw std::length_error("too many entities with properties");
  std::vector<Slot> old(slotCount);
  old.swap(slots_);
  for (const Slot& moving : old) {
    if (moving.segment == kVacant) continue;
    std::size_t at = HomeOf(moving.entity);
    while (slots_[at].segment != kVacant) at = at + 1 == slots_.size() ? 0 : at + 1;
    slots_[at] = moving;
  }
}

std::span<PropertyEntry> PropertyLists::Of(std::int32_t entity) {
  const std::size_t place = PlaceOf(entity);
  if (place == kNone || slots_[place].count == 0) return {};
  return {ListOf(slots_[place]), slots_[place].count};
}

std::span<const PropertyEntry> PropertyLists::Of(std::int32_t entity) const {
  const std::size_t place = PlaceOf(entity);
  if (place == kNone || slots_[place].count == 0) return {};
  return {ListOf(slots_[place]), slots_[place].count};
}

std::pair<std::uint32_t, std::uint32_t> PropertyLists::Allocate(std::size_t count) {
  if (count > std::numeric_limits<std::uint32_t>::max()) throw std::length_error("too many properties on an entity");
  if (segments_.empty() || segments_.back().capacity() - segments_.back().size() < count)
    segments_.emplace_back().reserve(std::max(kSegmentEntries, count));
  std::vector<PropertyEntry>& segment = segments_.back();
  lastSegment_ = static_cast<std::uint32_t>(segments_.size() - 1);
  lastOffset_ = static_cast<std::uint32_t>(segment.size());
  segment.resize(segment.size() + count);
  return {lastSegment_, lastOffset_};
}

void PropertyLists::MakeRoom(Slot& slot) {
  const std::size_t room = RoomFor(slot.count);
  if (slot.count < room) return;
  const std::size_t grown = RoomFor(slot.count + 1);
  if (slot.segment == lastSegment_ && slot.offset == lastOffset_) {
    std::vector<PropertyEntry>& segment = segments_[slot.segment];
    const std::size_t end = slot.offset + grown;
    if (end <= segment.capacity()) {
      if (end > segment.size()) segment.resize(end);
      return;
    }
  }
  // The list moves, leaving its room unused.
  unusedEntries_ += room;
  if (unusedEntries_ > entryCount_ && unusedEntries_ >= kSegmentEntries) {
    Compact(slot);
    return;
  }
  const auto [segment, offset] = Allocate(grown);
  if (slot.count != 0) {
    PropertyEntry* from = ListOf(slot);
    std::move(from, from + slot.count, segments_[segment].data() + offset);
  }
  slot.segment = segment;
  slot.offset = offset;
}

void PropertyLists::Compact(const Slot& growing) {
  std::vector<std::vector<PropertyEntry>> old;
  old.swap(segments_);
  lastSegment_ = kVacant;
  for (Slot& slot : slots_) {
    if (slot.segment == kVacant) continue;
    const std::size_t room = RoomFor(&slot == &growing ? slot.count + 1 : slot.count);
    if (room == 0) {
      slot.segment = kNoRoom;
      slot.offset = 0;
      continue;
    }
    const auto [segment, offset] = Allocate(room);
    if (slot.count != 0) {
      PropertyEntry* from = old[slot.segment].data() + slot.offset;
      std::move(from, from + slot.count, segments_[segment].data() + offset);
    }
    slot.segment = segment;
    slot.offset = offset;
  }
  unusedEntries_ = 0;
}

void PropertyLists::Insert(std::int32_t entity, std::size_t at, PropertyEntry entry) {
  Slot& slot = SlotFor(entity);
  MakeRoom(slot);
  PropertyEntry* list = ListOf(slot);
  std::move_backward(list + at, list + slot.count, list + slot.count + 1);
  list[at] = std::move(entry);
  ++slot.count;
  ++entryCount_;
}

void PropertyLists::Truncate(std::int32_t entity, std::size_t count) {
  const std::size_t place = PlaceOf(entity);
  if (place == kNone || count >= slots_[place].count) return;
  Slot* slot = &slots_[place];
  PropertyEntry* list = ListOf(*slot);
  std::fill(list + count, list + slot->count, PropertyEntry{});
  entryCount_ -= slot->count - count;
  if (count == 0) {
    // An entity left with none gives its room up.
    unusedEntries_ += RoomFor(slot->count);
    slot->segment = kNoRoom;
    slot->offset = 0;
  }
  slot->count = static_cast<std::uint32_t>(count);
}

std::vector<std::int32_t> PropertyLists::SortedEntities() const {
  std::vector<std::int32_t> sorted;
  sorted.reserve(entityCount_);
  for (const Slot& slot : slots_)
    if (slot.segment != kVacant && slot.count != 0) sorted.push_back(slot.entity);
  std::sort(sorted.begin(), sorted.end());
  return sorted;
}

}  // namespace kvqhost
