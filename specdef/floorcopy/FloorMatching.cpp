#include "specdef/floorcopy/FloorMatching.h"

#include "geometry/GePolygon.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <unordered_map>

namespace kvq::specdef {

namespace {

constexpr double kRelativeAreaTolerance = 1e-6;
constexpr double kCentroidTolerance = 1.0;  // mm

// The target joints by square cells of the tolerance's size: a joint within the tolerance of a
// point lies in the point's cell or one of its eight neighbours.
class JointGrid {
 public:
  JointGrid(const std::vector<PlanPoint>& points, double cell) : cell_(cell) {
    for (std::size_t k = 0; k < points.size(); ++k) cells_[Key(CellOf(points[k].x), CellOf(points[k].y))].push_back(k);
  }

  template <class Visit>
  void ForEachNear(const PlanPoint& p, Visit visit) const {
    const std::int64_t cx = CellOf(p.x), cy = CellOf(p.y);
    for (std::int64_t dx = -1; dx <= 1; ++dx)
      for (std::int64_t dy = -1; dy <= 1; ++dy) {
        const auto found = cells_.find(Key(cx + dx, cy + dy));
        if (found == cells_.end()) continue;
        for (std::size_t k : found->second) visit(k);
      }
  }

 private:
  // Cells far beyond any model size are clamped; the distance test still decides.
  std::int64_t CellOf(double v) const {
    const double c = std::floor(v / cell_);
    constexpr double kLimit = static_cast<double>(std::int64_t{1} << 30);
    return static_cast<std::int64_t>(std::clamp(c, -kLimit, kLimit));
  }
  static std::uint64_t Key(std::int64_t cx, std::int64_t cy) {
    return (static_cast<std::uint64_t>(cx) << 32) ^ (static_cast<std::uint64_t>(cy) & 0xffffffffu);
  }
  double cell_;
  std::unordered_map<std::uint64_t, std::vector<std::size_t>> cells_;
};

}  // namespace

std::vector<int> MatchJoints(const std::vector<PlanPoint>& source, const std::vector<PlanPoint>& target,
                             double tolerance) {
  std::vector<int> map(source.size(), 0);
  if (!(tolerance > 0) || !std::isfinite(tolerance) || target.empty()) return map;
  const JointGrid grid(target, tolerance);
  std::vector<bool> used(target.size(), false);
  const double limit = tolerance * tolerance;
  for (std::size_t i = 0; i < source.size(); ++i) {
    std::size_t best = target.size();
    double bestDistance = std::numeric_limits<double>::infinity();
    grid.ForEachNear(source[i], [&](std::size_t k) {
      if (used[k]) return;
      const double dx = target[k].x - source[i].x, dy = target[k].y - source[i].y;
      const double d = dx * dx + dy * dy;
      if (d < limit && (d < bestDistance || (d == bestDistance && k < best))) {
        best = k;
        bestDistance = d;
      }
    });
    if (best == target.size()) continue;
    used[best] = true;
    map[i] = static_cast<int>(best + 1);
  }
  return map;
}

SlabShape ShapeOfOutline(const std::vector<PlanPoint>& outline, std::int32_t hostId) {
  std::vector<gePoint2d> points;
  points.reserve(outline.size());
  for (const PlanPoint& p : outline) points.push_back({p.x, p.y});
  const gePolygon2d polygon(std::move(points));
  const gePoint2d centroid = polygon.BaryCenter();
  return {polygon.Area(), centroid.x, centroid.y, hostId};
}

bool SameSlabShape(const SlabShape& a, const SlabShape& b) {
  const double larger = std::max(std::fabs(a.area), std::fabs(b.area));
  return std::fabs(a.area - b.area) <= kRelativeAreaTolerance * larger &&
         std::fabs(a.centroidX - b.centroidX) < kCentroidTolerance &&
         std::fabs(a.centroidY - b.centroidY) < kCentroidTolerance;
}

int FindSameSlab(const SlabShape& source, const std::vector<SlabShape>& targets) {
  for (std::size_t k = 0; k < targets.size(); ++k)
    if (SameSlabShape(source, targets[k])) return static_cast<int>(k);
  return -1;
}

}  // namespace kvq::specdef
