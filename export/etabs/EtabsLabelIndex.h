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
  int PointOf(int node) const;

 private:
  struct Slot {
    int node = 0;
    int point = 0;  // 0: an empty slot (a node of point 0 reads as one without a point)
  };
  std::size_t SlotOf(int node) const;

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
  static std::uint64_t HashOf(const int* points, std::size_t count);
  bool Holds(const Slot& slot, std::uint64_t hash, const int* points, std::size_t count) const;
  void Grow();

  std::vector<int> pool_;    // the distinct sequences, one after another
  std::vector<Slot> slots_;  // open addressing, a power of two in size, at most half full
  int distinct_ = 0;
};

}  // namespace kvq::etabs
