#pragma once
// The wall mesher's index of mesh-node positions: which registered node stands within a tolerance
// of a point. A node matches when each of its three coordinates lies within the tolerance of the
// point's (compared in single precision: neither a < b − t nor b < a − t); of several, the one
// registered first (the lowest number). Positions are hashed into cubic cells many tolerances wide,
// so a search reads a cell or a few whatever the number of nodes.
#include "model/Point3f.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace kvq::gen {

class MeshNodeIndex {
 public:
  explicit MeshNodeIndex(float tolerance);

  // Adds the node at p; number is a mesher number (1 and up) not added yet.
  void Add(const Point3f& p, int32_t number);
  // The node found for p: false (and number untouched) when none lies within the tolerance.
  bool Find(const Point3f& p, int32_t& number) const;
  void Clear();
  float Tolerance() const { return tolerance_; }

 private:
  struct Cell {
    int64_t i = 0, j = 0, k = 0;
    bool operator==(const Cell&) const = default;
  };
  struct CellHash {
    std::size_t operator()(const Cell& c) const;
  };
  int64_t Slot(float value) const;
  bool Level(float a, float b) const { return !(a < b - tolerance_) && !(b < a - tolerance_); }

  float tolerance_;
  float cellSize_;
  std::unordered_map<Cell, int32_t, CellHash> heads_;  // cell → last node added to it
  std::vector<Point3f> points_;                        // by number − 1
  std::vector<int32_t> nextInCell_;                    // by number − 1; 0 ends the cell's list
};

}  // namespace kvq::gen
