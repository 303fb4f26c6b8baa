#include "model/LineLoadMemo.h"

#include <algorithm>

namespace kvq::model {

namespace {

uint64_t SeedOf(uint32_t prefix, int32_t sourceRoom) {
  return (uint64_t{prefix} << 32 | static_cast<uint32_t>(sourceRoom)) * 0xC2B2AE3D27D4EB4Full;
}

}  // namespace

LineLoadMemo::Query LineLoadMemo::QueryOf(const CPLoadLn& load, uint32_t prefix) {
  return Query{&load, prefix, HashOfShape(load, SeedOf(prefix, load.sourceRoom))};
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
  std::size_t at = static_cast<std::size_t>(query.hash) & mask;
  for (;; at = (at + 1) & mask) {
    const Slot& slot = slots_[at];
    if (slot.entry == kNoEntry) return at;
    if (slot.prefix == query.prefix && slot.sourceRoom == query.load->sourceRoom &&
        IsShapeOf(shapes_[slot.shape], *query.load))
      return at;
  }
}

void LineLoadMemo::Grow() {
  std::vector<Slot> old(std::max<std::size_t>(2 * slots_.size(), 1024), Slot{0, 0, 0, kNoEntry});
  old.swap(slots_);
  const std::size_t mask = slots_.size() - 1;
  for (const Slot& slot : old) {
    if (slot.entry == kNoEntry) continue;
    const uint64_t hash = HashOfShape(shapes_[slot.shape], SeedOf(slot.prefix, slot.sourceRoom));
    std::size_t at = static_cast<std::size_t>(hash) & mask;
    while (slots_[at].entry != kNoEntry) at = (at + 1) & mask;
    slots_[at] = slot;
  }
}

}  // namespace kvq::model
