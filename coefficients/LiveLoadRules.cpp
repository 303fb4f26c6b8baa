/*
 * These are pure functions of their arguments, apart from the small lookup table, so they can be
 * checked without a model. The reduction run turns load records into areas with RecordArea and
 * areas into factors with AreaFactor, while SpanOf and ParallelTo together tell whether a beam
 * follows a slab's short side.
 */
#include "coefficients/LiveLoadRules.h"

#include "geometry/GePolygon.h"
#include "services/GeometryHelpers.h"

#include <algorithm>
#include <cmath>

namespace LiveLoadReduce {

namespace {

// The load code's factors by floors above, GB 50009-2012, clause 5.1.2, table 5.1.2, in the places
// of parameter 404 (entry 0 unused).
constexpr std::array<float, 7> kLoadCodeFloorsAbove{1.0f, 1.0f, 0.85f, 0.7f, 0.65f, 0.6f, 0.55f};

// Lines are parallel when their directions differ by less than this, degrees.
constexpr double kParallelDegrees = 0.1;

}  // namespace

// The class 1 test must come first, because 11100 and 12100 also lie in the last class 2 range.
int RoomReductionClass(int c) {
  if (c == 1100 || c == 11100 || c == 12100) return 1;
  if (c >= 1200 && c <= 7000) return 2;
  if (c >= 8110 && c <= 8220) return 3;
  if (c >= 9100 && c <= 13200) return 2;
  return 0;
}

FloorsAboveTable::FloorsAboveTable(const std::vector<float>& parameter404) {
  const bool given = parameter404.size() >= kLoadCodeFloorsAbove.size();
  auto p = [&](std::size_t i) { return given ? parameter404[i] : kLoadCodeFloorsAbove[i]; };
  // Entry count: the band the count falls in (1, 2-3, 4-5, 6-8, 9-20, more than 20).
  constexpr std::array<int, kLast + 1> kBand{0, 1, 2, 2, 3, 3, 4, 4, 4, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 6};
  // Expands the bands to one entry per count: 7 floors above fall in band 4, which is 0.65 in the
  // load code's table.
  for (std::size_t n = 0; n < factors_.size(); ++n) factors_[n] = kBand[n] == 0 ? 1.0f : p(kBand[n]);
}

float FloorsAboveTable::At(int count) const {
  return count >= 0 && count <= kLast ? factors_[static_cast<std::size_t>(count)] : factors_[kLast];
}

double RecordArea(const std::array<float, 6>& r, double length) {
  // The small addition keeps a shape code stored just below a whole number from being cut down to
  // the one before.
  switch (static_cast<int>(r[0] + 0.001)) {
    case 1:
      return length * r[1] * 1e-6;
    case 6:
      // With length 6000, r1 = 1500 and r2 = 1500 this gives (6000 + 3000) * 1500 * 5e-7 = 6.75
      // m2.
      return (length + std::max(length - 2.0 * r[2], 0.0)) * r[1] * 5e-7;
    case 11:
      return (static_cast<double>(r[1]) + r[2]) * r[4] * 0.5e-6;
    default:
      return 0;
  }
}

double AreaFactor(double area, double psi0, double lowerLimit) {
  if (!(area > 0.001)) return 1.0;
  // With psi0 = 0.7 and 40 m2 the factor is 0.5 + 0.25 = 0.75.
  return std::min(1.0, std::max(psi0 * 5.0 / 7.0 + 10.0 / area, lowerLimit));
}

// Meant for more than two floors: two give exactly 1, one would give more than 1, and zero would
// divide by zero.
double StoreyFactor(int floorsAbove, double psi0) { return (2.0 + (floorsAbove - 2) * psi0) / floorsAbove; }

SlabSpan SpanOf(const std::vector<double>& x, const std::vector<double>& y) {
  gePolyCurve outline(static_cast<int>(std::min(x.size(), y.size())), x.data(), y.data());
  outline.Purge();
  const std::vector<gePoint2d>& p = outline.Points();
  SlabSpan span;
  if (p.size() != 4) return span;
  const double ex = p[1].x - p[0].x, ey = p[1].y - p[0].y;
  const double dx = p[3].x - p[0].x, dy = p[3].y - p[0].y;
  const double e = std::hypot(ex, ey), d = std::hypot(dx, dy);
  const xTol tol = kTolDefault;
  // Four points form a rectangle when both sides from the first corner add up to the opposite
  // corner and meet at a right angle.
  const bool closes = std::hypot(p[0].x + ex + dx - p[2].x, p[0].y + ey + dy - p[2].y) <= tol.point;
  const bool square = e > 0 && d > 0 && std::fabs(ex * dx + ey * dy) <= tol.direction * e * d;
  if (!closes || !square) return span;
  span.rectangle = true;
  const double shorter = std::min(e, d);
  span.oneWay = shorter > 0.001 && std::max(e, d) / shorter > 2.999;
  span.shortX = e <= d ? ex : dx;
  span.shortY = e <= d ? ey : dy;
  return span;
}

bool ParallelTo(double x1, double y1, double x2, double y2, double dx, double dy) {
  const double a = LineAngleDegD(x1, y1, x2, y2), b = LineAngleDegD(0, 0, dx, dy);
  // Angles just below 180 degrees count as well, so opposite directions are parallel.
  const double turn = std::fmod(std::fabs(a - b), 180.0);
  return turn < kParallelDegrees || 180.0 - turn < kParallelDegrees;
}

}  // namespace LiveLoadReduce
