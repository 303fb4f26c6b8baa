#pragma once
// The look-ups of the object labelling: the ETABS point of a node, and the number a point sequence
// got when first seen. Both are flat tables, built for one labelling run and dropped after it.
#include <cstddef>
#include <cstdint>
#include <map>
#include <vector>

namespace kvq::etabs {

// The node → point correspondence of the model's map as an open-addressing table, at most half full.
class NodePointTable {
 public:
  explicit NodePointTable(const std::map<int, int>& nodePoint);
  // The point of the node; 0 for a node that has none (as PointOfNode).
  int PointOf(int node) const {
    for (std::size_t at = SlotOf(node);; at = (at + 1) & mask_) {
      const Slot& slot = slots_[at];
      if (slot.point == 0 || slot.node == node) return slot.point;
    }
  }

 private:
  struct Slot {
    int node = 0;
    int point = 0;  // 0: an empty slot (a node of point 0 reads as one without a point)
  };
  std::size_t SlotOf(int node) const {
    return static_cast<std::size_t>((static_cast<std::uint32_t>(node) * 0x9E3779B97F4A7C15ull) >> shift_);
  }

  std::vector<Slot> slots_;
  std::size_t mask_ = 0;
  int shift_ = 0;  // the hash's top bits index the slots
};

// Numbers point sequences in the order first seen: a sequence seen before gets the number it got
// then, a new one the count of distinct sequences so far (1, 2, ...). Sequences are equal when they
// hold the same points in the same order.
class FirstSeenNumbers {
 public:
  int NumberOf(const int* points, std::size_t count);

 private:
  struct Slot {
    std::uint64_t hash = 0;
    std::size_t begin = 0, count = 0;  // the sequence's place in pool_
    int number = 0;                    // 0: an empty slot
  };
  static std::uint64_t HashOf(const int* points, std::size_t count) {
    std::uint64_t hash = count;
    for (std::size_t k = 0; k < count; ++k) {
      hash = (hash ^ static_cast<std::uint32_t>(points[k])) * 0x9E3779B97F4A7C15ull;
      hash ^= hash >> 29;
    }
    return hash;
  }
  bool Holds(const Slot& slot, std::uint64_t hash, const int* points, std::size_t count) const {
    if (slot.hash != hash || slot.count != count) return false;
    for (std::size_t k = 0; k < count; ++k) {
      if (pool_[slot.begin + k] != points[k]) return false;
    }
    return true;
  }
  void Grow();

  std::vector<int> pool_;    // the distinct sequences, one after another
  std::vector<Slot> slots_;  // open addressing, a power of two in size, at most half full
  int distinct_ = 0;
};

}  // namespace kvq::etabs
