// The grid-line index's per-floor hash tables.
#include "model/GridLineIndex.h"

#include "model/AnalysisIds.h"

#include <algorithm>
#include <bit>

namespace kvq::model {

namespace {

constexpr std::size_t kFewestSlots = 16;

// Slots for count entries with at most three in four slots taken.
std::size_t SlotsFor(std::size_t count) { return std::bit_ceil(std::max(kFewestSlots, count + count / 3 + 1)); }

}  // namespace

std::size_t GridLineIndex::Table::Home(int64_t key) const {
  // Fibonacci hashing: the high bits of the product mix both node ids.
  const uint64_t mixed = static_cast<uint64_t>(key) * 0x9E3779B97F4A7C15ull;
  // Keeps as many top bits as the slot count needs: 16 slots shift by 60, giving 0 to 15. The
  // count must be a power of two above 1, since a shift by 64 is undefined.
  return static_cast<std::size_t>(mixed >> (64 - std::countr_zero(slots.size())));
}

std::size_t GridLineIndex::Table::SlotOf(int64_t key) const {
  const std::size_t mask = slots.size() - 1;
  // Ends only at the key or an empty slot, so one slot must stay empty.
  std::size_t slot = Home(key);
  while (slots[slot].first != key && slots[slot].first != kNoKey) slot = (slot + 1) & mask;
  return slot;
}

const GridLineIndex::Entry* GridLineIndex::Table::Find(int64_t key) const {
  // Also keeps a table that has no slots yet away from the probing, which would read past its
  // storage.
  if (size == 0) return nullptr;
  const Entry& entry = slots[SlotOf(key)];
  return entry.first == key ? &entry : nullptr;
}

void GridLineIndex::Table::EraseSlot(std::size_t hole) {
  // Each entry after the hole in its run moves back into it unless its home lies after the hole.
  const std::size_t mask = slots.size() - 1;
  for (std::size_t next = (hole + 1) & mask; slots[next].first != kNoKey; next = (next + 1) & mask) {
    const std::size_t home = Home(slots[next].first);
    // Distances are masked so runs that wrap past the last slot compare properly. With the hole at
    // 3 and an entry at 5, home 2 gives 3 >= 2 and moves; home 4 gives 1 and stays, as a search
    // from 4 would miss it at 3.
    if (((next - home) & mask) >= ((next - hole) & mask)) {
      slots[hole] = slots[next];
      hole = next;
    }
  }
  slots[hole].first = kNoKey;
  --size;
}

void GridLineIndex::Table::Rehash(std::size_t slotCount) {
  // slotCount must be a power of two greater than size. The swap comes first because SlotOf probes
  // the new slots.
  std::vector<Entry> old(slotCount, Entry{kNoKey, 0});
  old.swap(slots);
  for (const Entry& entry : old)
    if (entry.first != kNoKey) slots[SlotOf(entry.first)] = entry;
}

std::size_t GridLineIndex::TableOf(int64_t key) {
  // A negative larger node id goes to table 0 instead of giving a negative index.
  const auto larger = static_cast<int32_t>(static_cast<uint64_t>(key) >> 32);
  return larger < 0 ? 0 : static_cast<std::size_t>(larger / kIdsPerFloor);
}

GridLineIndex::const_iterator GridLineIndex::begin() const {
  if (tables_.empty()) return end();
  const_iterator first(tables_.data(), TablesEnd(), SkipEmpty(tables_.front().slots.data(), tables_.front().SlotsEnd()));
  first.Settle();
  return first;
}

GridLineIndex::const_iterator GridLineIndex::find(int64_t key) const {
  const std::size_t at = TableOf(key);
  if (at >= tables_.size()) return end();
  const Entry* entry = tables_[at].Find(key);
  return entry != nullptr ? const_iterator(&tables_[at], TablesEnd(), entry) : end();
}

int32_t& GridLineIndex::operator[](int64_t key) {
  const std::size_t at = TableOf(key);
  if (at >= tables_.size()) tables_.resize(at + 1);
  Table& table = tables_[at];
  // Checked before the key is looked up, so even an existing key can trigger a rehash. The 13th
  // entry in 16 slots gives 52 > 48 and leads to 32 slots. Growth moves entries, so earlier
  // references and iterators no longer hold.
  if (table.slots.empty() || (table.size + 1) * 4 > table.slots.size() * 3) table.Rehash(SlotsFor(table.size + 1));
  Entry& entry = table.slots[table.SlotOf(key)];
  if (entry.first == kNoKey) {
    entry = {key, 0};
    ++table.size;
    ++size_;
  }
  return entry.second;
}

std::size_t GridLineIndex::erase(int64_t key) {
  const std::size_t at = TableOf(key);
  if (at >= tables_.size()) return 0;
  const Entry* entry = tables_[at].Find(key);
  if (entry == nullptr) return 0;
  erase(const_iterator(&tables_[at], TablesEnd(), entry));
  return 1;
}

void GridLineIndex::erase(const_iterator entry) {
  Table& table = tables_[static_cast<std::size_t>(entry.table_ - tables_.data())];
  // Shifting back may put another entry in this slot, so the iterator must not be used to continue
  // a walk.
  table.EraseSlot(static_cast<std::size_t>(entry.at_ - table.slots.data()));
  --size_;
}

void GridLineIndex::clear() {
  for (Table& table : tables_) {
    for (Entry& slot : table.slots) slot.first = kNoKey;
    table.size = 0;
  }
  size_ = 0;
}

void GridLineIndex::Compact() {
  for (Table& table : tables_) {
    // Rounds size × 8/7 up: 14 entries fit 16 slots, 15 need 18 and so get 32.
    const std::size_t slotCount = std::bit_ceil(std::max(kFewestSlots, (table.size * 8 + 6) / 7));
    if (slotCount < table.slots.size()) table.Rehash(slotCount);
  }
}

}  // namespace kvq::model
