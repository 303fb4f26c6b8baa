#include "generation/meshing/MeshNodeIndex.h"

namespace kvq::gen {

namespace {

// Cells many tolerances wide: a search mostly reads one cell, two on an axis where it lies within
// the tolerance of a border.
constexpr double kCellsPerTolerance = 16.0;
constexpr float kReachMargin = 1.0f;

}  // namespace

MeshNodeIndex::MeshNodeIndex(float tolerance)
    : tolerance_(tolerance), cells_(kCellsPerTolerance * static_cast<double>(tolerance)) {}

bool MeshNodeIndex::Find(const Point3f& p, int32_t& number) const {
  int32_t best = 0;
  cells_.ForEachAround(p, tolerance_ + kReachMargin, [&](int32_t n, const Point3f& q) {
    if ((best == 0 || n < best) && Level(q.x, p.x) && Level(q.y, p.y) && Level(q.z, p.z)) best = n;
  });
  if (best == 0) return false;
  number = best;
  return true;
}

}  // namespace kvq::gen
