#pragma once
// Numbered positions hashed into cubic cells: which entries stand in the cells around a point,
// whatever the number of entries. The node indexes of the data store and of the wall mesher keep
// their positions here and apply their own tolerance test to the entries a search visits.
#include "model/Point3f.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace kvq::model {

class PositionCells {
 public:
  // Cells cellWidth wide (at least 1 mm), their borders shifted off round coordinates.
  explicit PositionCells(double cellWidth);

  // Enters the entry at p; number is 1 or more and not entered yet.
  void Add(int32_t number, const Point3f& p);
  // The entry now stands at p; a number never entered is left out.
  void Move(int32_t number, const Point3f& p);
  // Calls visit(number, position) for every entry in the cells that hold a point within reach of p
  // on each coordinate (p − reach and p + reach computed in single precision). Coordinates beyond
  // ±1e12 cells share the outermost cells, so every entry has a cell, but one with a coordinate
  // that is no number is visited only by a search from such a point.
  template <class Visit>
  void ForEachAround(const Point3f& p, float reach, Visit&& visit) const {
    const int64_t i0 = CellOf(p.x - reach), i1 = CellOf(p.x + reach);
    const int64_t j0 = CellOf(p.y - reach), j1 = CellOf(p.y + reach);
    const int64_t k0 = CellOf(p.z - reach), k1 = CellOf(p.z + reach);
    for (int64_t i = i0; i <= i1; ++i)
      for (int64_t j = j0; j <= j1; ++j)
        for (int64_t k = k0; k <= k1; ++k) {
          const Slot& slot = slots_[SlotOf(KeyOf(i, j, k))];
          for (int32_t n = slot.head; n > 0; n = nextInCell_[static_cast<std::size_t>(n - 1)])
            visit(n, points_[static_cast<std::size_t>(n - 1)]);
        }
  }
  void Clear();

 private:
  // One slot of the open-addressed cell table: a cell's three numbers packed into one key, and
  // the head of its list of entries. Small slots keep the table's reads close together.
  struct Slot {
    uint64_t key = 0;
    int32_t head = kFree;  // the last entry added to the cell; 0 none; kFree: the slot holds no cell
  };
  static constexpr int32_t kFree = -1;
  // A cell number on one axis, clamped to the range a key holds: coordinates beyond it share the
  // outermost cells, which a search from beyond it reads too.
  int64_t CellOf(float value) const;
  static uint64_t KeyOf(int64_t i, int64_t j, int64_t k);
  static uint64_t Hash(uint64_t key);
  // The slot of the cell: the one holding it, or the free one where it would go.
  std::size_t SlotOf(uint64_t key) const;
  uint64_t KeyAt(const Point3f& p) const { return KeyOf(CellOf(p.x), CellOf(p.y), CellOf(p.z)); }
  // Links the entry into the list of the cell at its point.
  void Link(int32_t number);
  void Grow();

  double cellsPerUnit_;
  std::vector<Slot> slots_;  // a power of two long, at most half full
  std::size_t used_ = 0;
  std::vector<Point3f> points_;      // by number − 1
  std::vector<bool> added_;          // by number − 1
  std::vector<int32_t> nextInCell_;  // by number − 1; 0 ends the cell's list
};

}  // namespace kvq::model
