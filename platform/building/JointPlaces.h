#pragma once
// The joints of a standard floor by plan cell, for the joint nearest a plan position within the
// host's distance tolerance: a question looks at the few cells around the position instead of
// every joint of the floor.
#include "building/HostRecords.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace kvqhost {

class JointPlaces {
 public:
  JointPlaces() = default;
  JointPlaces(const std::vector<HostJoint>& joints, double tolerance);

  // The joint (1-based) nearest to (x, y) within the tolerance, the first in the table among
  // equally near ones; 0 when none. joints and tolerance are those the places were made of.
  std::int32_t Nearest(const std::vector<HostJoint>& joints, double x, double y, double tolerance) const;

 private:
  using Cell = std::pair<std::int64_t, std::int64_t>;
  bool CellOf(double x, double y, Cell& cell) const;

  double cellSize_ = 1.0;
  bool usable_ = false;  // false: a coordinate or the tolerance lies beyond the cells, every joint is looked at
  std::vector<std::pair<Cell, std::int32_t>> joints_;  // (cell, joint number), ascending
};

}  // namespace kvqhost
