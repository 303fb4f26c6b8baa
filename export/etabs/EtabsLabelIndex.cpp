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
