#include "model/LineLoadMemo.h"

#include <algorithm>

namespace kvq::model {

namespace {

// Slots of a block, where the probes for one prefix and room start: a cache line of them.
constexpr std::size_t kBlockSlots = 4;

// The hash of a prefix and room. The shape takes no part: the loads of one room come in a few
// shapes (its dead and live loads, say), which the probe tells apart, and which are added one
// after the other; so they are met in one block.
uint64_t HashOf(uint32_t prefix, int32_t sourceRoom) {
  const uint64_t hash = (uint64_t{prefix} << 32 | static_cast<uint32_t>(sourceRoom)) * 0x9E3779B97F4A7C15ull;
  return hash ^ (hash >> 29);
}

// The first slot of the block where the probes for the hash start.
std::size_t HomeOf(uint64_t hash, std::size_t slotCount) {
  return static_cast<std::size_t>(hash) & (slotCount - 1) & ~(kBlockSlots - 1);
}

}  // namespace

LineLoadMemo::Query LineLoadMemo::QueryOf(const CPLoadLn& load, uint32_t prefix) {
  return Query{&load, prefix, HashOf(prefix, load.sourceRoom)};
}

LineLoadMemo::Entry LineLoadMemo::Find(const Query& query) const {
  if (slots_.empty()) return kNoEntry;
  return slots_[Probe(query)].entry;
}

void LineLoadMemo::Record(const Query& query, uint32_t shape, Entry entry) {
  if (2 * (recorded_ + 1) > slots_.size()) Grow();
  Slot& slot = slots_[Probe(query)];
  if (slot.entry == kNoEntry) ++recorded_;
  slot = Slot{query.prefix, query.load->sourceRoom, shape, entry};
}

void LineLoadMemo::Clear() {
  shapes_.Clear();
  slots_.clear();
  recorded_ = 0;
}

std::size_t LineLoadMemo::Probe(const Query& query) const {
  const std::size_t mask = slots_.size() - 1;
  for (std::size_t at = HomeOf(query.hash, slots_.size());; at = (at + 1) & mask) {
    const Slot& slot = slots_[at];
    if (slot.entry == kNoEntry) return at;
    if (slot.prefix == query.prefix && slot.sourceRoom == query.load->sourceRoom &&
        IsShapeOf(shapes_[slot.shape], *query.load))
      return at;
  }
}

void LineLoadMemo::Grow() {
  // Four times larger: each table is memory touched for the first time, which costs more than
  // the entries' moves, and this touches a third of the final table less than doubling does.
  std::vector<Slot> old(std::max<std::size_t>(4 * slots_.size(), 1024), Slot{0, 0, 0, kNoEntry});
  old.swap(slots_);
  const std::size_t mask = slots_.size() - 1;
  for (const Slot& slot : old) {
    if (slot.entry == kNoEntry) continue;
    std::size_t at = HomeOf(HashOf(slot.prefix, slot.sourceRoom), slots_.size());
    while (slots_[at].entry != kNoEntry) at = (at + 1) & mask;
    slots_[at] = slot;
  }
}

}  // namespace kvq::model
