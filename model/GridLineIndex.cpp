// The grid-line index's hash table.
#include "model/GridLineIndex.h"

#include <algorithm>
#include <bit>

namespace kvq::model {

namespace {

constexpr std::size_t kFewestSlots = 16;

// Slots for count entries with at most three in four slots taken.
std::size_t SlotsFor(std::size_t count) { return std::bit_ceil(std::max(kFewestSlots, count + count / 3 + 1)); }

}  // namespace

std::size_t GridLineIndex::Home(int64_t key) const {
  // Fibonacci hashing: the high bits of the product mix both node ids.
  const uint64_t mixed = static_cast<uint64_t>(key) * 0x9E3779B97F4A7C15ull;
  return static_cast<std::size_t>(mixed >> (64 - std::countr_zero(slots_.size())));
}

std::size_t GridLineIndex::SlotOf(int64_t key) const {
  const std::size_t mask = slots_.size() - 1;
  std::size_t slot = Home(key);
  while (slots_[slot].first != key && slots_[slot].first != kNoKey) slot = (slot + 1) & mask;
  return slot;
}

GridLineIndex::const_iterator GridLineIndex::find(int64_t key) const {
  if (size_ == 0) return end();
  const std::size_t slot = SlotOf(key);
  return slots_[slot].first == key ? const_iterator(&slots_[slot], SlotsEnd()) : end();
}

int32_t& GridLineIndex::operator[](int64_t key) {
  if (slots_.empty() || (size_ + 1) * 4 > slots_.size() * 3) Rehash(SlotsFor(size_ + 1));
  Entry& entry = slots_[SlotOf(key)];
  if (entry.first == kNoKey) {
    entry = {key, 0};
    ++size_;
  }
  return entry.second;
}

std::size_t GridLineIndex::erase(int64_t key) {
  if (size_ == 0) return 0;
  const std::size_t slot = SlotOf(key);
  if (slots_[slot].first != key) return 0;
  EraseSlot(slot);
  return 1;
}

void GridLineIndex::erase(const_iterator entry) { EraseSlot(static_cast<std::size_t>(entry.at_ - slots_.data())); }

void GridLineIndex::EraseSlot(std::size_t hole) {
  // Each entry after the hole in its run moves back into it unless its home lies after the hole.
  const std::size_t mask = slots_.size() - 1;
  for (std::size_t next = (hole + 1) & mask; slots_[next].first != kNoKey; next = (next + 1) & mask) {
    const std::size_t home = Home(slots_[next].first);
    if (((next - home) & mask) >= ((next - hole) & mask)) {
      slots_[hole] = slots_[next];
      hole = next;
    }
  }
  slots_[hole].first = kNoKey;
  --size_;
}

void GridLineIndex::clear() {
  for (Entry& slot : slots_) slot.first = kNoKey;
  size_ = 0;
}

void GridLineIndex::reserve(std::size_t count) {
  if (SlotsFor(count) > slots_.size()) Rehash(SlotsFor(count));
}

void GridLineIndex::Compact() {
  const std::size_t slotCount = std::bit_ceil(std::max(kFewestSlots, (size_ * 8 + 6) / 7));
  if (slotCount < slots_.size()) Rehash(slotCount);
}

void GridLineIndex::Rehash(std::size_t slotCount) {
  std::vector<Entry> old(slotCount, Entry{kNoKey, 0});
  old.swap(slots_);
  for (const Entry& entry : old)
    if (entry.first != kNoKey) slots_[SlotOf(entry.first)] = entry;
}

}  // namespace kvq::model
