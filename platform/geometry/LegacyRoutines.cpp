#include "geometry/LegacyRoutines.h"

#include "geometry/PolygonClip.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

int geonewdaidongdianquanliwaizcx(double px, double py, int /*loops*/, const double* x, const double* y, int count,
                                  double tol, int& code) {
  code = 0;
  if (count < 1 || !x || !y) return code;
  const gePolygon2d polygon(count, x + 1, y + 1);
  const xTol t(tol, 1e-6);
  const gePoint2d p(px, py);
  if (polygon.PtOn(p, t)) {
    code = 2;
  } else if (polygon.PtIn(p, t)) {
    code = 1;
  }
  return code;
}

int geotaizhuihuazcx(const double* x, const double* y, int count, double distance, int capacity, double* outX,
                     double* outY, int& outCount) {
  outCount = 0;
  if (count < 3 || !x || !y || !outX || !outY) return 0;
  const auto regions = geClip::OffsetRings({gePolygon2d(count, x + 1, y + 1)}, distance);
  if (regions.empty()) return 0;
  const auto& first = regions.front().outer.Points();
  if (static_cast<int>(first.size()) > capacity) return 0;
  for (std::size_t i = 0; i < first.size(); ++i) {
    outX[i + 1] = first[i].x;
    outY[i + 1] = first[i].y;
  }
  outCount = static_cast<int>(first.size());
  return static_cast<int>(regions.size());
}

// A rectangle of least area has a side on an edge of the convex hull (Freeman and Shapira, 1975):
// each hull edge is tried as the base, the hull projected onto it and onto its normal. The first
// edge in hull order wins among equal areas.
int geominrectzcx(const double* x, const double* y, int count, double* rectX, double* rectY) {
  if (count < 3 || !x || !y || !rectX || !rectY) return 0;
  std::vector<gePoint2d> points;
  for (int i = 1; i <= count; ++i) points.push_back({x[i], y[i]});
  const std::vector<gePoint2d> hull = geConvexHull(std::move(points)).Points();
  if (hull.size() < 3) return 0;
  double best = std::numeric_limits<double>::infinity();
  gePoint2d corners[4];
  for (std::size_t e = 0; e < hull.size(); ++e) {
    const gePoint2d& a = hull[e];
    const gePoint2d& b = hull[(e + 1) % hull.size()];
    const double length = std::hypot(b.x - a.x, b.y - a.y);
    const double ux = (b.x - a.x) / length, uy = (b.y - a.y) / length;  // along the edge
    const double vx = -uy, vy = ux;                                     // to its left, into the hull
    double minU = 0, maxU = 0, maxV = 0;
    for (const gePoint2d& p : hull) {
      const double u = (p.x - a.x) * ux + (p.y - a.y) * uy;
      const double v = (p.x - a.x) * vx + (p.y - a.y) * vy;
      minU = std::min(minU, u);
      maxU = std::max(maxU, u);
      maxV = std::max(maxV, v);
    }
    const double area = (maxU - minU) * maxV;
    if (!(area < best * (1 - 1e-12))) continue;  // a later edge must be smaller beyond rounding
    best = area;
    const auto at = [&](double u, double v) { return gePoint2d{a.x + u * ux + v * vx, a.y + u * uy + v * vy}; };
    corners[0] = at(minU, 0);
    corners[1] = at(maxU, 0);
    corners[2] = at(maxU, maxV);
    corners[3] = at(minU, maxV);
  }
  for (int i = 0; i < 4; ++i) {
    rectX[i + 1] = corners[i].x;
    rectY[i + 1] = corners[i].y;
  }
  return 1;
}
