#include "geometry/WepGeo.h"

#include "geometry/GeVector.h"

#include <cmath>
#include <vector>

namespace {

// True when the point's direction from the centre lies on the arc, within tol along the circle.
bool OnArcSpan(double cx, double cy, double r, double startDeg, double endDeg, const gePoint2d& p, double tol) {
  const double start = xAngle::Normalize(xAngle::Deg2Rad(startDeg));
  double span = xAngle::Normalize(xAngle::Deg2Rad(endDeg) - start);
  if (span == 0.0) return true;
  const double along = xAngle::Normalize(geVector2d(p.x - cx, p.y - cy).Direction() - start);
  const double slack = r > 0.0 ? tol / r : 0.0;
  return along <= span + slack || along >= 2.0 * xAngle::PI - slack;
}

int Report(const std::vector<gePoint2d>& hits, gePoint2d& a, gePoint2d& b) {
  if (hits.empty()) return -1;
  a = hits.front();
  b = hits.back();
  return hits.size() == 1 ? 1 : 2;
}

}  // namespace

namespace wepGeo {

int Linvp(double x1, double y1, double x2, double y2, double px, double py, double tol, double& u, double& v,
          double& value) {
  const double dx = x2 - x1, dy = y2 - y1;
  const double len2 = dx * dx + dy * dy;
  if (std::sqrt(len2) < tol || len2 == 0.0) {
    u = x1;
    v = y1;
    value = 0.0;
    return 0;
  }
  value = ((px - x1) * dx + (py - y1) * dy) / len2;
  u = x1 + value * dx;
  v = y1 + value * dy;
  return 1;
}

void Cirxp(double cx, double cy, double r, double startDeg, double endDeg, double& x1, double& y1, double& x2,
           double& y2, double tol, int& status) {
  double t = 0.0, fx = 0.0, fy = 0.0;
  Linvp(x1, y1, x2, y2, cx, cy, 0.0, fx, fy, t);
  geVector2d dir(x2 - x1, y2 - y1);
  const double dist = std::hypot(fx - cx, fy - cy);
  status = -1;
  if (!dir.Normalize() || dist > r + tol) return;
  std::vector<gePoint2d> hits;
  const double half = dist >= r ? 0.0 : std::sqrt(r * r - dist * dist);
  const gePoint2d foot(fx, fy);
  for (const gePoint2d& p : {foot - dir * half, foot + dir * half}) {
    if (!hits.empty() && hits.back().DistanceTo(p) <= tol) continue;
    if (OnArcSpan(cx, cy, r, startDeg, endDeg, p, tol)) hits.push_back(p);
  }
  gePoint2d a, b;
  status = Report(hits, a, b);
  if (status > 0) {
    x1 = a.x, y1 = a.y, x2 = b.x, y2 = b.y;
  }
}

void Arcarc(double& c1x, double& c1y, double r1, double start1Deg, double end1Deg, double& c2x, double& c2y, double r2,
            double start2Deg, double end2Deg, double tol, int& status) {
  status = -1;
  const double d = std::hypot(c2x - c1x, c2y - c1y);
  if (d <= tol || d > r1 + r2 + tol || d < std::fabs(r1 - r2) - tol) return;
  // Distance from the first centre to the chord of the two circles along the centre line.
  const double along = (d * d + r1 * r1 - r2 * r2) / (2.0 * d);
  const double half = std::sqrt(std::max(0.0, r1 * r1 - along * along));
  const geVector2d axis((c2x - c1x) / d, (c2y - c1y) / d);
  const gePoint2d base = gePoint2d(c1x, c1y) + axis * along;
  std::vector<gePoint2d> hits;
  for (const gePoint2d& p : {base - axis.Perpendicular() * half, base + axis.Perpendicular() * half}) {
    if (!hits.empty() && hits.back().DistanceTo(p) <= tol) continue;
    if (OnArcSpan(c1x, c1y, r1, start1Deg, end1Deg, p, tol) && OnArcSpan(c2x, c2y, r2, start2Deg, end2Deg, p, tol))
      hits.push_back(p);
  }
  gePoint2d a, b;
  status = Report(hits, a, b);
  if (status > 0) {
    c1x = a.x, c1y = a.y, c2x = b.x, c2y = b.y;
  }
}

}  // namespace wepGeo
