#include "building/JointPlaces.h"

#include <algorithm>
#include <cmath>

namespace kvqhost {

namespace {

// Cells are kept well inside the range of their 64-bit numbers.
constexpr double kLargestCell = 1e15;

// The answer of a walk over every joint, for what the cells cannot hold.
std::int32_t NearestByScan(const std::vector<HostJoint>& joints, double x, double y, double tolerance) {
  std::int32_t best = 0;
  double bestDistance = 0;
  for (std::size_t k = 0; k < joints.size(); ++k) {
    const double d = std::hypot(joints[k].x - x, joints[k].y - y);
    if (d <= tolerance && (best == 0 || d < bestDistance)) best = static_cast<std::int32_t>(k + 1), bestDistance = d;
  }
  return best;
}

// The first entry of [from, end) not less than key, by steps that double from from: for a key a
// few entries on, a few comparisons.
template <class Iterator, class Key>
Iterator LowerBoundFrom(Iterator from, Iterator end, const Key& key) {
  if (from == end || !(*from < key)) return from;
  for (std::ptrdiff_t step = 1;; step *= 2) {
    if (end - from <= step) return std::lower_bound(from + 1, end, key);
    const Iterator probe = from + step;
    if (!(*probe < key)) return std::lower_bound(from + 1, probe, key);
    from = probe;
  }
}

}  // namespace

JointPlaces::JointPlaces(const std::vector<HostJoint>& joints, double tolerance)
    : cellSize_(tolerance > 0 ? tolerance : 1.0), usable_(std::isfinite(tolerance) && tolerance >= 0) {
  joints_.reserve(joints.size());
  for (std::size_t k = 0; usable_ && k < joints.size(); ++k) {
    Cell cell;
    usable_ = CellOf(joints[k].x, joints[k].y, cell);
    joints_.emplace_back(cell, static_cast<std::int32_t>(k + 1));
  }
  if (!usable_) joints_.clear();
  std::sort(joints_.begin(), joints_.end());
}

bool JointPlaces::CellOf(double x, double y, Cell& cell) const {
  const double cx = std::floor(x / cellSize_), cy = std::floor(y / cellSize_);
  if (!(std::fabs(cx) < kLargestCell && std::fabs(cy) < kLargestCell)) return false;
  cell = {static_cast<std::int64_t>(cx), static_cast<std::int64_t>(cy)};
  return true;
}

std::int32_t JointPlaces::Nearest(const std::vector<HostJoint>& joints, double x, double y, double tolerance) const {
  Cell low, high;
  if (!usable_ || !CellOf(x - tolerance, y - tolerance, low) || !CellOf(x + tolerance, y + tolerance, high))
    return NearestByScan(joints, x, y, tolerance);
  // One cell more on every side: the distance is rounded, the cells' bounds too.
  std::int32_t best = 0;
  double bestDistance = 0;
  // The first column is searched in the whole table; each next one from where the last one ended.
  auto at = joints_.begin();
  for (std::int64_t column = low.first - 1; column <= high.first + 1; ++column) {
    const auto first = std::make_pair(Cell{column, low.second - 1}, 0);
    const bool firstColumn = column == low.first - 1;
    at = firstColumn ? std::lower_bound(at, joints_.end(), first) : LowerBoundFrom(at, joints_.end(), first);
    for (; at != joints_.end() && at->first.first == column && at->first.second <= high.second + 1; ++at) {
      const HostJoint& joint = joints[static_cast<std::size_t>(at->second - 1)];
      const double d = std::hypot(joint.x - x, joint.y - y);
      if (d <= tolerance && (best == 0 || d < bestDistance || (d == bestDistance && at->second < best)))
        best = at->second, bestDistance = d;
    }
  }
  return best;
}

}  // namespace kvqhost
