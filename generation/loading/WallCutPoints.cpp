// Cut points on the top and bottom lines of a wall that is split into panels.
#include "generation/loading/WallCutPoints.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace kvq::gen {

namespace {

constexpr double kFullTurn = 2.0 * std::numbers::pi;

double Lerp(double from, double to, double share) { return from + share * (to - from); }

// The signed angle from a to b about the centre along the minor arc, radians in [-π, π].
double MinorSweep(const Point3f& a, const Point3f& b, const Point3f& centre) {
  const double from = std::atan2(double(a.y) - centre.y, double(a.x) - centre.x);
  const double to = std::atan2(double(b.y) - centre.y, double(b.x) - centre.x);
  return std::remainder(to - from, kFullTurn);
}

}  // namespace

CutPoint PointAlong(const Point3f& a, const Point3f& b, const Point3f* centre, double share) {
  const double z = Lerp(a.z, b.z, share);
  if (centre == nullptr) return {Lerp(a.x, b.x, share), Lerp(a.y, b.y, share), z};
  const double ax = double(a.x) - centre->x, ay = double(a.y) - centre->y;
  const double radius = Lerp(std::hypot(ax, ay), std::hypot(double(b.x) - centre->x, double(b.y) - centre->y), share);
  const double angle = std::atan2(ay, ax) + share * MinorSweep(a, b, *centre);
  return {centre->x + radius * std::cos(angle), centre->y + radius * std::sin(angle), z};
}

double ShareAcross(const Point3f& a, const Point3f& b, const Point3f* centre, const CutPoint& top) {
  double share = 0.0;
  if (centre != nullptr) {
    const double sweep = MinorSweep(a, b, *centre);
    if (sweep == 0.0) return 0.0;
    const double from = std::atan2(double(a.y) - centre->y, double(a.x) - centre->x);
    const double at = std::atan2(top.y - centre->y, top.x - centre->x);
    share = std::remainder(at - from, kFullTurn) / sweep;
  } else {
    const double dx = double(b.x) - a.x, dy = double(b.y) - a.y;
    const double squared = dx * dx + dy * dy;
    if (squared == 0.0) return 0.0;
    share = ((top.x - a.x) * dx + (top.y - a.y) * dy) / squared;
  }
  return std::clamp(share, 0.0, 1.0);
}

}  // namespace kvq::gen
