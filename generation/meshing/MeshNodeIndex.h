#pragma once
// The wall mesher's index of mesh-node positions: which registered node stands within a tolerance
// of a point. A node matches when each of its three coordinates lies within the tolerance of the
// point's (compared in single precision: neither a < b − t nor b < a − t); of several, the one
// registered first (the lowest number). Positions are hashed into cubic cells many tolerances wide,
// so a search reads a cell or a few whatever the number of nodes.
#include "model/Point3f.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace kvq::gen {

class MeshNodeIndex {
 public:
  explicit MeshNodeIndex(float tolerance);

  // Adds the node at p; number is a mesher number (1 and up) not added yet.
  void Add(const Point3f& p, int32_t number);
  // The node now stands at p; a number never added is left out.
  void Move(int32_t number, const Point3f& p);
  // The node found for p: false (and number untouched) when none lies within the tolerance.
  bool Find(const Point3f& p, int32_t& number) const;
  void Clear();
  float Tolerance() const { return tolerance_; }

 private:
  struct Cell {
    int64_t i = 0, j = 0, k = 0;
    bool operator==(const Cell&) const = default;
  };
  // One slot of the open-addressed cell table.
  struct Slot {
    Cell cell;
    bool taken = false;
    int32_t head = 0;  // the last node added to the cell; 0 none
  };
  int64_t CellOf(float value) const;
  static uint64_t Hash(const Cell& c);
  // The slot of the cell: the one holding it, or the free one where it would go.
  std::size_t SlotOf(const Cell& c) const;
  Cell CellAt(const Point3f& p) const { return {CellOf(p.x), CellOf(p.y), CellOf(p.z)}; }
  // Links the node into the list of the cell at its point.
  void Link(int32_t number);
  void Grow();
  bool Level(float a, float b) const { return !(a < b - tolerance_) && !(b < a - tolerance_); }

  float tolerance_;
  double cellsPerUnit_;
  std::vector<Slot> slots_;  // a power of two long, at most half full
  std::size_t used_ = 0;
  std::vector<Point3f> points_;      // by number − 1
  std::vector<bool> added_;          // by number − 1
  std::vector<int32_t> nextInCell_;  // by number − 1; 0 ends the cell's list
};

}  // namespace kvq::gen
