#include "building/PropertyTableLists.h"

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <utility>

namespace kvqhost {
namespace {

static_assert(sizeof(PropertyEntry) == 16, "an entry's label sits in the room its numbers leave at their end");

// Entries a segment holds (64 KB of them): what a segment leaves unused stays small, and a model's
// lists take a few hundred segments. A list longer than that takes a segment of its own. A list's
// place keeps its offset in the low kSegmentBits bits and its segment's number above them.
constexpr unsigned kSegmentBits = 12;
constexpr std::size_t kSegmentEntries = std::size_t{1} << kSegmentBits;
// The last segment number stays short of the all-ones place that stands for no room.
constexpr std::size_t kMostSegments = (std::size_t{1} << (32 - kSegmentBits)) - 1;

// The room a list of `count` entries has at least: an entity holds a few properties, so a list
// grows by one entry up to four and by half beyond, not by doubling: three take the room of three.
std::size_t RoomFor(std::size_t count) {
  std::size_t room = std::min<std::size_t>(count, 4);
  while (room < count) room += room / 2;
  return room;
}

// The first entry of the list at the place.
template <class Segments>
auto ListAt(Segments& segments, std::uint32_t place) {
  return segments[place >> kSegmentBits].data() + (place & (kSegmentEntries - 1));
}

}  // namespace

std::size_t PropertyLists::HomeOf(std::uint32_t key) const {
  // Multiplying by 2^32 / golden ratio spreads keys that follow one another over the whole index, so
  // that runs of blocks make no long runs of taken places; the product's high bits then scale to
  // the index's size.
  const std::uint32_t mixed = key * 0x9E3779B9u;
  return static_cast<std::size_t>((std::uint64_t{mixed} * index_.size()) >> 32);
}

const PropertyLists::Slot* PropertyLists::Find(std::int32_t entity) const {
  const std::uint32_t key = KeyOf(entity);
  if (lastFound_ < index_.size() && index_[lastFound_].key == key && index_[lastFound_].block != kNoBlock)
    return &blocks_[index_[lastFound_].block][PlaceInBlock(entity)];
  if (index_.empty()) return nullptr;
  for (std::size_t at = HomeOf(key);; at = at + 1 == index_.size() ? 0 : at + 1) {
    const IndexEntry& entry = index_[at];
    if (entry.block == kNoBlock) return nullptr;
    if (entry.key == key) {
      lastFound_ = at;
      return &blocks_[entry.block][PlaceInBlock(entity)];
    }
  }
}

PropertyLists::Slot& PropertyLists::SlotFor(std::int32_t entity) {
  if (Slot* found = Find(entity)) return *found;
  // At most one place in two of the index is taken, so that a look-up of an id in no block meets a
  // vacant place soon; the index takes a few bytes a block.
  if ((blocks_.size() + 1) * 2 > index_.size()) Rehash(std::max<std::size_t>(16, index_.size() * 2));
  if (blocks_.size() >= kNoBlock) throw std::length_error("too many entities with properties");
  const std::uint32_t key = KeyOf(entity);
  std::size_t at = HomeOf(key);
  while (index_[at].block != kNoBlock) at = at + 1 == index_.size() ? 0 : at + 1;
  index_[at] = IndexEntry{key, static_cast<std::uint32_t>(blocks_.size())};
  lastFound_ = at;
  return blocks_.emplace_back()[PlaceInBlock(entity)];
}

void PropertyLists::Rehash(std::size_t indexSize) {
  if (indexSize > std::numeric_limits<std::uint32_t>::max())
    throw std::length_error("too many entities with properties");
  std::vector<IndexEntry> old(indexSize);
  old.swap(index_);
  for (const IndexEntry& moving : old) {
    if (moving.block == kNoBlock) continue;
    std::size_t at = HomeOf(moving.key);
    while (index_[at].block != kNoBlock) at = at + 1 == index_.size() ? 0 : at + 1;
    index_[at] = moving;
  }
}

std::vector<PropertyLists::IndexEntry> PropertyLists::BlocksInIdOrder() const {
  std::vector<IndexEntry> order;
  order.reserve(blocks_.size());
  for (const IndexEntry& entry : index_)
    if (entry.block != kNoBlock) order.push_back(entry);
  // A block's first id, as a signed id: the blocks of negative ids come first.
  const auto firstId = [](const IndexEntry& entry) { return static_cast<std::int32_t>(entry.key << kBlockBits); };
  std::sort(order.begin(), order.end(),
            [&](const IndexEntry& a, const IndexEntry& b) { return firstId(a) < firstId(b); });
  return order;
}

std::span<PropertyEntry> PropertyLists::Of(std::int32_t entity) {
  const Slot* slot = Find(entity);
  if (!slot || slot->count == 0) return {};
  return {ListAt(segments_, slot->place), slot->count};
}

std::span<const PropertyEntry> PropertyLists::Of(std::int32_t entity) const {
  const Slot* slot = Find(entity);
  if (!slot || slot->count == 0) return {};
  return {ListAt(segments_, slot->place), slot->count};
}

PropertyLists::ListPlace PropertyLists::Allocate(std::size_t count) {
  if (count > std::numeric_limits<std::uint32_t>::max()) throw std::length_error("too many properties on an entity");
  if (segments_.empty() || segments_.back().size() + count > kSegmentEntries) {
    if (segments_.size() >= kMostSegments) throw std::length_error("too many properties");
    segments_.emplace_back().reserve(std::max(kSegmentEntries, count));
  }
  std::vector<PropertyEntry>& segment = segments_.back();
  lastPlace_ = static_cast<ListPlace>((segments_.size() - 1) << kSegmentBits | segment.size());
  segment.resize(segment.size() + count);
  return lastPlace_;
}

void PropertyLists::MakeRoom(Slot& slot) {
  const std::size_t room = RoomFor(slot.count);
  if (slot.count < room) return;
  const std::size_t grown = RoomFor(slot.count + 1);
  if (slot.place != kNoRoom && slot.place == lastPlace_) {
    std::vector<PropertyEntry>& segment = segments_[slot.place >> kSegmentBits];
    const std::size_t end = (slot.place & (kSegmentEntries - 1)) + grown;
    if (end <= kSegmentEntries) {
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
  MoveList(slot, segments_, grown);
}

void PropertyLists::MoveList(Slot& slot, std::vector<std::vector<PropertyEntry>>& from, std::size_t room) {
  // Allocate may add a segment to the segments listed, but a segment's entries never move.
  const ListPlace place = Allocate(room);
  if (slot.count != 0) {
    PropertyEntry* list = ListAt(from, slot.place);
    std::move(list, list + slot.count, ListAt(segments_, place));
  }
  slot.place = place;
}

void PropertyLists::Compact(const Slot& growing) {
  std::vector<std::vector<PropertyEntry>> old;
  old.swap(segments_);
  lastPlace_ = kNoRoom;
  for (const IndexEntry& entry : BlocksInIdOrder()) {
    for (Slot& slot : blocks_[entry.block]) {
      const std::size_t room = RoomFor(&slot == &growing ? slot.count + 1 : slot.count);
      if (room == 0) {
        slot.place = kNoRoom;
        continue;
      }
      MoveList(slot, old, room);
    }
  }
  unusedEntries_ = 0;
}

void PropertyLists::Insert(std::int32_t entity, std::size_t at, PropertyEntry entry) {
  Slot& slot = SlotFor(entity);
  MakeRoom(slot);
  PropertyEntry* list = ListAt(segments_, slot.place);
  std::move_backward(list + at, list + slot.count, list + slot.count + 1);
  list[at] = std::move(entry);
  if (slot.count++ == 0) ++entityCount_;
  ++entryCount_;
}

void PropertyLists::Truncate(std::int32_t entity, std::size_t count) {
  Slot* found = Find(entity);
  if (!found || count >= found->count) return;
  Slot& slot = *found;
  PropertyEntry* list = ListAt(segments_, slot.place);
  std::fill(list + count, list + slot.count, PropertyEntry{});
  entryCount_ -= slot.count - count;
  if (count == 0) {
    // An entity left with none gives its room up.
    unusedEntries_ += RoomFor(slot.count);
    slot.place = kNoRoom;
    --entityCount_;
  }
  slot.count = static_cast<std::uint32_t>(count);
}

std::vector<std::int32_t> PropertyLists::SortedEntities() const {
  std::vector<std::int32_t> sorted;
  sorted.reserve(entityCount_);
  for (const IndexEntry& entry : BlocksInIdOrder()) {
    const Block& block = blocks_[entry.block];
    const std::uint32_t first = entry.key << kBlockBits;
    for (std::uint32_t k = 0; k < block.size(); ++k)
      if (block[k].count != 0) sorted.push_back(static_cast<std::int32_t>(first | k));
  }
  return sorted;
}

}  // namespace kvqhost
