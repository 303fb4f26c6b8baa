// The older hull, point-cleaning and polygon difference routines on 1-based arrays.
#include "geometry/LegacyRoutines.h"

#include "geometry/PolygonClip.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

namespace {

std::vector<gePoint2d> PointsOf(const double* x, const double* y, int count) {
  std::vector<gePoint2d> points;
  for (int i = 1; i <= count; ++i) points.emplace_back(x[i], y[i]);
  return points;
}

// Whether p lies within tol of the line through a and b (of the point a when a and b coincide).
bool NearLineThrough(const gePoint2d& a, const gePoint2d& b, const gePoint2d& p, double tol) {
  const double length = a.DistanceTo(b);
  if (length <= tol * 1e-6) return p.DistanceTo(a) <= tol;
  const double cross = (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
  return std::fabs(cross) / length <= tol;
}

}  // namespace

int geoduodiantubaozcx(const double* x, const double* y, int count, double* hullX, double* hullY) {
  if (count < 1 || !x || !y || !hullX || !hullY) return 0;
  const std::vector<gePoint2d> hull = geConvexHull(PointsOf(x, y, count)).Points();
  for (std::size_t i = 0; i < hull.size(); ++i) {
    hullX[i + 1] = hull[i].x;
    hullY[i + 1] = hull[i].y;
  }
  return static_cast<int>(hull.size());
}

int geoqudiaopingmianxianshangdianzcx(double* x, double* y, int count, double tol) {
  if (count < 3 || !x || !y) return count < 0 ? 0 : count;
  const std::vector<gePoint2d> points = PointsOf(x, y, count);
  const auto n = static_cast<std::size_t>(count);
  // A ring of the points still kept, walked forwards; after a removal the walk steps back, since
  // the point before the removed one has a new neighbour.
  std::vector<std::size_t> before(n), after(n);
  for (std::size_t i = 0; i < n; ++i) {
    before[i] = (i + n - 1) % n;
    after[i] = (i + 1) % n;
  }
  std::vector<bool> kept(n, true);
  std::size_t left = n, at = 0, checkedSinceRemoval = 0;
  while (left > 2 && checkedSinceRemoval < left) {
    if (NearLineThrough(points[before[at]], points[after[at]], points[at], tol)) {
      kept[at] = false;
      after[before[at]] = after[at];
      before[after[at]] = before[at];
      at = before[at];
      --left;
      checkedSinceRemoval = 0;
    } else {
      at = after[at];
      ++checkedSinceRemoval;
    }
  }
  int written = 0;
  for (std::size_t i = 0; i < n; ++i) {
    if (!kept[i]) continue;
    ++written;
    x[written] = points[i].x;
    y[written] = points[i].y;
  }
  return written;
}

int geonewmianjianmianzcx(const double* xA, const double* yA, int countA, const double* xB, const double* yB,
                          int countB, double tol, double* outX, double* outY, int pointCapacity, int* ends,
                          int endCapacity) {
  if (countA < 3 || !xA || !yA || !outX || !outY || !ends) return 0;
  const gePolygon2d a(PointsOf(xA, yA, countA));
  const gePolygon2d b(countB > 0 && xB && yB ? PointsOf(xB, yB, countB) : std::vector<gePoint2d>{});
  const auto rings = geClip::BooleanRings(geClip::BooleanOp::kDifference, a, b, tol);
  std::size_t points = 0;
  for (const auto& ring : rings) points += ring.size();
  if (rings.size() > static_cast<std::size_t>(std::max(endCapacity, 0)) ||
      points > static_cast<std::size_t>(std::max(pointCapacity, 0)))
    return -1;
  int at = 0, ring = 0;
  for (const auto& r : rings) {
    for (const gePoint2d& p : r) {
      ++at;
      outX[at] = p.x;
      outY[at] = p.y;
    }
    ends[++ring] = at;
  }
  return ring;
}
