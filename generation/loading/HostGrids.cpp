/*
 * Looks up grid lines by their 1-based number in the host's tables and tests whether two run in
 * line. GridDirection turns a line's two joints into a vector, from which ParallelTo measures the
 * angle that InLineWith falls back on when no axis is shared. Nothing is copied, so a record
 * pointer holds only while the host's grid table stays unchanged.
 */
#include "generation/loading/HostGrids.h"

#include "building/ModelRelationData.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace kvq::gen {

namespace {
constexpr double kParallelDegrees = 0.5;
}  // namespace

const kvqhost::HostGrid* GridRecord(int32_t grid) {
  const auto& grids = Get()->grids;
  return grid >= 1 && static_cast<std::size_t>(grid) <= grids.size() ? &grids[static_cast<std::size_t>(grid - 1)]
                                                                     : nullptr;
}

bool OnArcAxis(const kvqhost::HostGrid& grid) {
  const auto& axes = Get()->axes;
  return grid.axis >= 1 && static_cast<std::size_t>(grid.axis) <= axes.size() &&
         axes[static_cast<std::size_t>(grid.axis - 1)].IsArc();
}

std::array<double, 2> GridDirection(const kvqhost::HostGrid& grid) {
  const auto& joints = Get()->joints;
  const auto& i = joints[static_cast<std::size_t>(grid.jointI - 1)];
  const auto& j = joints[static_cast<std::size_t>(grid.jointJ - 1)];
  return {j.x - i.x, j.y - i.y};
}

bool ParallelTo(const kvqhost::HostGrid& grid, const std::array<double, 2>& d) {
  const auto u = GridDirection(grid);
  const double lengths = std::hypot(u[0], u[1]) * std::hypot(d[0], d[1]);
  if (lengths <= 0.0) return false;
  // Rounding can push the quotient just past 1, where acos gives NaN. Against (1000, 0), a line of
  // (1000, 5) is 0.29 degrees off and passes; (1000, 10) is 0.57 off and fails.
  const double cosine = std::clamp((u[0] * d[0] + u[1] * d[1]) / lengths, -1.0, 1.0);
  const double degrees = std::acos(cosine) * 180.0 / std::numbers::pi;
  return degrees < kParallelDegrees || degrees > 180.0 - kParallelDegrees;
}

// Axis 0 never counts as shared, so such lines must pass the angle test.
bool InLineWith(const kvqhost::HostGrid& grid, const kvqhost::HostGrid& along, const std::array<double, 2>& d) {
  return (grid.axis != 0 && grid.axis == along.axis) || ParallelTo(grid, d);
}

}  // namespace kvq::gen
