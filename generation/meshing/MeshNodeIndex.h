#pragma once
// The wall mesher's index of mesh-node positions: which registered node stands within a tolerance
// of a point. A node matches when each of its three coordinates lies within the tolerance of the
// point's (compared in single precision: neither a < b − t nor b < a − t); of several, the one
// registered first (the lowest number). Positions are hashed into cubic cells many tolerances wide,
// so a search reads a cell or a few whatever the number of nodes.
#include "model/Point3f.h"
#include "model/PositionCells.h"

#include <cstdint>

namespace kvq::gen {

class MeshNodeIndex {
 public:
  explicit MeshNodeIndex(float tolerance);

  // Adds the node at p; number is a mesher number (1 and up) not added yet.
  void Add(const Point3f& p, int32_t number) { cells_.Add(number, p); }
  // The node now stands at p; a number never added is left out.
  void Move(int32_t number, const Point3f& p) { cells_.Move(number, p); }
  // The node found for p: false (and number untouched) when none lies within the tolerance.
  bool Find(const Point3f& p, int32_t& number) const;
  void Clear() { cells_.Clear(); }
  float Tolerance() const { return tolerance_; }

 private:
  bool Level(float a, float b) const { return !(a < b - tolerance_) && !(b < a - tolerance_); }

  float tolerance_;
  kvq::model::PositionCells cells_;
};

}  // namespace kvq::gen
