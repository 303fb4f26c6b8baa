#pragma once
// Numbered positions hashed into cubic cells: which entries stand in the cells around a point,
// whatever the number of entries. The node indexes of the data store and of the wall mesher keep
// their positions here and apply their own tolerance test to the entries a search visits.
//
// The cells lie in layers, one per cell number on z, each with its own table of the plan cells it
// holds. A run's searches mostly stay on a level or two (the floor being built), so they read the
// small tables of those layers again and again, which the cache keeps, rather than slots spread
// over one table of the whole building.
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
  // on each coordinate (p − reach and p + reach computed in single precision), and for the entries
  // of cells a multiple of 65,536 cells away in plan, which share those cells' keys (the caller's
  // own test leaves them out). Coordinates beyond ±1e12 cells share the outermost cells, so every
  // entry has a cell, but one with a coordinate that is no number is visited only by a search from
  // such a point.
  template <class Visit>
  void ForEachAround(const Point3f& p, float reach, Visit&& visit) const {
    const int64_t i0 = CellOf(p.x - reach), i1 = CellOf(p.x + reach);
    const int64_t j0 = CellOf(p.y - reach), j1 = CellOf(p.y + reach);
    const int64_t k0 = CellOf(p.z - reach), k1 = CellOf(p.z + reach);
    for (int64_t k = k0; k <= k1; ++k) {
      const int32_t layer = layers_.Find(LayerKeyOf(k));
      if (layer == KeyTable::kAbsent) continue;
      const KeyTable& cells = layerCells_[static_cast<std::size_t>(layer)];
      for (int64_t i = i0; i <= i1; ++i)
        for (int64_t j = j0; j <= j1; ++j)
          for (int32_t n = cells.Find(PlanKeyOf(i, j)); n > 0;) {
            const Entry& entry = entries_[static_cast<std::size_t>(n - 1)];
            visit(n, entry.point);
            n = entry.next;
          }
    }
  }
  void Clear();

 private:
  // An open-addressed table from keys to values of 0 or more: a layer's plan cells to the heads of
  // their lists of entries, or the layers to their places in layerCells_. Slots of eight bytes keep
  // a table's reads close together and its memory small.
  class KeyTable {
   public:
    static constexpr int32_t kAbsent = -1;

    explicit KeyTable(std::size_t size) : slots_(size) {}
    // The value under key; kAbsent when the table holds none.
    int32_t Find(uint32_t key) const { return slots_[SlotOf(key)].value; }
    // The value under key, entered as made when the table holds none. Valid until the next entry.
    int32_t& FindOrMake(uint32_t key, int32_t made);

   private:
    struct Slot {
      uint32_t key = 0;
      int32_t value = kAbsent;  // kAbsent: the slot is free
    };
    // The slot of the key: the one holding it, or the free one where it would go.
    std::size_t SlotOf(uint32_t key) const {
      const std::size_t mask = slots_.size() - 1;
      for (std::size_t at = static_cast<std::size_t>(Hash(key)) & mask;; at = (at + 1) & mask)
        if (slots_[at].value == kAbsent || slots_[at].key == key) return at;
    }
    static uint64_t Hash(uint32_t key) {
      const uint64_t mixed = key * 0x9E3779B97F4A7C15ull;
      return mixed ^ (mixed >> 29);
    }
    void Grow();

    std::vector<Slot> slots_;  // a power of two long, at most half full
    std::size_t used_ = 0;
  };

  // A numbered position; next is the number of the entry after it in its cell's list (0 ends the
  // list), kNotAdded for a number never entered.
  struct Entry {
    Point3f point;
    int32_t next = kNotAdded;
  };
  static constexpr int32_t kNotAdded = -1;

  // A cell number on one axis, clamped to ±(2^20 − 1): coordinates beyond share the outermost
  // cells, which a search from beyond reads too.
  int64_t CellOf(float value) const;
  // A layer's key: its cell number on z, made non-negative.
  static uint32_t LayerKeyOf(int64_t k);
  // A plan cell's key: the low 16 bits of its two cell numbers.
  static uint32_t PlanKeyOf(int64_t i, int64_t j) {
    return static_cast<uint32_t>(static_cast<uint64_t>(i) & 0xFFFFu) |
           static_cast<uint32_t>(static_cast<uint64_t>(j) & 0xFFFFu) << 16;
  }
  // Links the entry into the list of the cell at its point, making the cell and its layer if new.
  void Link(int32_t number);
  // The head of the list of the cell at p, which holds a list.
  int32_t& HeadAt(const Point3f& p);

  double cellsPerUnit_;
  KeyTable layers_;                   // cell number on z → place in layerCells_
  std::vector<KeyTable> layerCells_;  // per layer: plan cell → last entry added to it (0: none)
  std::vector<Entry> entries_;        // by number − 1
};

}  // namespace kvq::model
