#include "export/etabs/EtabsLabelIndex.h"

#include <algorithm>


namespace kvq::etabs {

NodePointTable::NodePointTable(const std::map<int, int>& nodePoint) {
  int bits = 6;
  while ((std::size_t{1} << bits) < 2 * nodePoint.size()) ++bits;
  slots_.resize(std::size_t{1} << bits);
  mask_ = slots_.size() - 1;
  shift_ = 64 - bits;
  for (const auto& [node, point] : nodePoint) {
    if (point == 0) continue;  // the same as no point
    std::size_t at = SlotOf(node);
    while (slots_[at].point != 0) at = (at + 1) & mask_;
    slots_[at] = {node, point};
  }
}

std::size_t NodePointTable::SlotOf(int node) const {
  return static_cast<std::size_t>((static_cast<std::uint32_t>(node) * 0x9E3779B97F4A7C15ull) >> shift_);
}

int NodePointTable::PointOf(int node) const {
  for (std::size_t at = SlotOf(node);; at = (at + 1) & mask_) {
    const Slot& slot = slots_[at];
    if (slot.point == 0 || slot.node == node) return slot.point;
  }
}

std::uint64_t FirstSeenNumbers::HashOf(const int* points, std::size_t count) {
  std::uint64_t hash = count;
  for (std::size_t k = 0; k < count; ++k) {
    hash = (hash ^ static_cast<std::uint32_t>(points[k])) * 0x9E3779B97F4A7C15ull;
    hash ^= hash >> 29;
  }
  return hash;
}

bool FirstSeenNumbers::Holds(const Slot& slot, std::uint64_t hash, const int* points, std::size_t count) const {
  return slot.hash == hash && slot.count == count && std::equal(points, points + count, pool_.data() + slot.begin);
}

int FirstSeenNumbers::NumberOf(const int* points, std::size_t count) {
  if (static_cast<std::size_t>(distinct_ + 1) * 2 > slots_.size()) Grow();
  const std::uint64_t hash = HashOf(points, count);
  const std::size_t mask = slots_.size() - 1;
  for (std::size_t at = hash & mask;; at = (at + 1) & mask) {
    Slot& slot = slots_[at];
    if (slot.number == 0) {
      slot = {hash, pool_.size(), count, ++distinct_};
      pool_.insert(pool_.end(), points, points + count);
      return slot.number;
    }
    if (Holds(slot, hash, points, count)) return slot.number;
  }
}

void FirstSeenNumbers::Grow() {
  std::vector<Slot> old(std::max<std::size_t>(64, slots_.size() * 2));
  old.swap(slots_);
  const std::size_t mask = slots_.size() - 1;
  for (const Slot& slot : old) {
    if (slot.number == 0) continue;
    std::size_t at = slot.hash & mask;
    while (slots_[at].number != 0) at = (at + 1) & mask;
    slots_[at] = slot;
  }
}

}  // namespace kvq::etabs
