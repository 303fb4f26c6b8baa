/*
 * Remembers search answers in an open-addressed hash table keyed by exact coordinates. Recording
 * grows the table before it would pass half full, and forgetting moves to a new generation instead
 * of clearing the slots.
 */
#include "model/PointAnswerCache.h"

#include <algorithm>
#include <bit>

namespace kvq::model {

namespace {

constexpr std::size_t kFirstSlots = 256;

}  // namespace

PointAnswerCache::Key PointAnswerCache::KeyOf(const Point3f& point) {
  // Comparing bits means 0.0 and -0.0 are separate keys, although they are equal as floats.
  return {std::bit_cast<uint32_t>(point.x), std::bit_cast<uint32_t>(point.y), std::bit_cast<uint32_t>(point.z)};
}

std::size_t PointAnswerCache::SlotOf(const Key& key) const {
  uint64_t mixed = key[0];
  for (const uint32_t bits : {key[1], key[2]}) mixed = (mixed ^ bits) * 0x9E3779B97F4A7C15ull;
  const std::size_t mask = slots_.size() - 1;
  // Probing steps to the next slot and wraps through the mask, which needs a power-of-two length.
  // It ends because free slots always remain; the table must not be empty here.
  for (std::size_t at = static_cast<std::size_t>(mixed ^ (mixed >> 29)) & mask;; at = (at + 1) & mask)
    if (slots_[at].generation != generation_ || slots_[at].key == key) return at;
}

std::optional<PointAnswerCache::Answer> PointAnswerCache::Find(const Point3f& point) const {
  if (count_ == 0) return std::nullopt;
  const Slot& slot = slots_[SlotOf(KeyOf(point))];
  if (slot.generation != generation_) return std::nullopt;
  return slot.answer;
}

void PointAnswerCache::Record(const Point3f& point, const Answer& answer) {
  // The first answer creates 256 slots; the 129th doubles them, as 2 * 129 exceeds 256.
  if (2 * (count_ + 1) > slots_.size()) Grow();
  const Key key = KeyOf(point);
  Slot& slot = slots_[SlotOf(key)];
  slot = {key, generation_, answer};
  ++count_;
}

void PointAnswerCache::Forget() {
  if (count_ == 0) return;
  count_ = 0;
  if (++generation_ != 0) return;
  // After 2^32 generations the numbers come round: the slots are emptied for real once.
  std::ranges::fill(slots_, Slot{});
  generation_ = 1;
}

void PointAnswerCache::Grow() {
  std::vector<Slot> old(std::max(kFirstSlots, 2 * slots_.size()));
  // The swap must come first, since SlotOf probes slots_.
  old.swap(slots_);
  for (const Slot& slot : old)
    if (slot.generation == generation_) slots_[SlotOf(slot.key)] = slot;
}

}  // namespace kvq::model
