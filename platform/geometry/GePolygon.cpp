#include "geometry/GePolygon.h"

#include <algorithm>
#include <cmath>

namespace {

// Area integrals of a closed ring by Green's theorem: area, first and second moments about the
// origin's axes.
struct RingMoments {
  double area = 0.0, sx = 0.0, sy = 0.0, ixx = 0.0, iyy = 0.0;
};

RingMoments Moments(const std::vector<gePoint2d>& pts) {
  RingMoments m;
  const std::size_t n = pts.size();
  for (std::size_t i = 0; i < n; ++i) {
    const gePoint2d& a = pts[i];
    const gePoint2d& b = pts[(i + 1) % n];
    const double c = a.x * b.y - b.x * a.y;
    m.area += c / 2.0;
    m.sx += (a.x + b.x) * c / 6.0;
    m.sy += (a.y + b.y) * c / 6.0;
    m.ixx += (a.y * a.y + a.y * b.y + b.y * b.y) * c / 12.0;
    m.iyy += (a.x * a.x + a.x * b.x + b.x * b.x) * c / 12.0;
  }
  return m;
}

int SortAndMerge(std::vector<std::pair<double, gePoint2d>>& hits, std::vector<gePoint2d>& out, const xTol& tol) {
  std::stable_sort(hits.begin(), hits.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  out.clear();
  for (const auto& h : hits) {
    if (out.empty() || out.back().DistanceTo(h.second) > tol.point) out.push_back(h.second);
  }
  return static_cast<int>(out.size());
}

}  // namespace

gePolygon2d::gePolygon2d(int count, const double* x, const double* y) {
  points_.reserve(static_cast<std::size_t>(std::max(count, 0)));
  for (int i = 0; i < count; ++i) points_.emplace_back(x[i], y[i]);
}

geLine2d gePolygon2d::EdgeAt(int i) const {
  const int n = GetCount();
  return geLine2d(points_[i], points_[(i + 1) % n]);
}

double gePolygon2d::SignedArea() const { return Moments(points_).area; }

double gePolygon2d::Area() const { return std::fabs(SignedArea()); }

gePoint2d gePolygon2d::BaryCenter() const {
  const RingMoments m = Moments(points_);
  if (m.area == 0.0) {
    gePoint2d sum;
    for (const auto& p : points_) sum = {sum.x + p.x, sum.y + p.y};
    const double n = points_.empty() ? 1.0 : static_cast<double>(points_.size());
    return {sum.x / n, sum.y / n};
  }
  return {m.sx / m.area, m.sy / m.area};
}

double gePolygon2d::Inertia() const {
  const RingMoments m = Moments(points_);
  if (m.area == 0.0) return 0.0;
  const double cy = m.sy / m.area;
  return std::fabs(m.ixx - m.area * cy * cy);
}

double gePolygon2d::Inertia2() const {
  const RingMoments m = Moments(points_);
  if (m.area == 0.0) return 0.0;
  const double cx = m.sx / m.area;
  return std::fabs(m.iyy - m.area * cx * cx);
}

geRect2d gePolygon2d::RectBound() const {
  geRect2d r;
  if (points_.empty()) return r;
  r = {points_[0].x, points_[0].y, points_[0].x, points_[0].y};
  for (const auto& p : points_) {
    r.minX = std::min(r.minX, p.x);
    r.minY = std::min(r.minY, p.y);
    r.maxX = std::max(r.maxX, p.x);
    r.maxY = std::max(r.maxY, p.y);
  }
  return r;
}

void gePolygon2d::RotateBy(double angle, const gePoint2d& centre) {
  const double c = std::cos(angle), s = std::sin(angle);
  for (auto& p : points_) {
    const double dx = p.x - centre.x, dy = p.y - centre.y;
    p = {centre.x + dx * c - dy * s, centre.y + dx * s + dy * c};
  }
}

bool gePolygon2d::PtOn(const gePoint2d& p, const xTol& tol) const {
  double param = 0.0;
  for (int i = 0; i < GetCount(); ++i) {
    if (EdgeAt(i).PtOn(p, param, tol)) return true;
  }
  return false;
}

bool gePolygon2d::PtIn(const gePoint2d& p, const xTol& tol) const {
  if (points_.size() < 3) return PtOn(p, tol);
  if (PtOn(p, tol)) return true;
  // Crossing number with a ray towards +x; half-open edges count a vertex once.
  bool inside = false;
  const std::size_t n = points_.size();
  for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
    const gePoint2d& a = points_[i];
    const gePoint2d& b = points_[j];
    if ((a.y > p.y) != (b.y > p.y)) {
      const double xCross = a.x + (p.y - a.y) * (b.x - a.x) / (b.y - a.y);
      if (p.x < xCross) inside = !inside;
    }
  }
  return inside;
}

int gePolygon2d::IntersectWithLine(const geLine2d& line, std::vector<gePoint2d>& out, const xTol& tol) const {
  std::vector<std::pair<double, gePoint2d>> hits;
  const double len = line.Length();
  const double slack = len > 0.0 ? tol.point / len : 0.0;
  for (int i = 0; i < GetCount(); ++i) {
    const geLine2d edge = EdgeAt(i);
    gePoint2d crossing;
    double t1 = 0.0, t2 = 0.0;
    if (!line.IntersectWithLine(edge, crossing, t1, t2, tol)) continue;
    const double edgeSlack = edge.Length() > 0.0 ? tol.point / edge.Length() : 0.0;
    if (t1 < -slack || t1 > 1.0 + slack || t2 < -edgeSlack || t2 > 1.0 + edgeSlack) continue;
    hits.emplace_back(t1, crossing);
  }
  return SortAndMerge(hits, out, tol);
}

int gePolygon2d::IntersectWithArc(const geArc2d& arc, std::vector<gePoint2d>& out, const xTol& tol) const {
  std::vector<std::pair<double, gePoint2d>> hits;
  const double r = arc.Radius();
  const double arcSlack = arc.Length() > 0.0 ? tol.point / arc.Length() : 0.0;
  for (int i = 0; i < GetCount(); ++i) {
    const geLine2d edge = EdgeAt(i);
    double dist = 0.0, t = 0.0;
    const gePoint2d foot = edge.GetPerpFoot(arc.Centre(), dist, t);
    const double len = edge.Length();
    if (len <= 0.0 || std::fabs(dist) > r + tol.point) continue;
    const double half = std::sqrt(std::max(0.0, r * r - dist * dist));
    geVector2d dir = edge.Point2() - edge.Point1();
    dir.Normalize();
    for (double sign : {-1.0, 1.0}) {
      const gePoint2d p = foot + dir * (sign * half);
      double edgeParam = 0.0, arcParam = 0.0;
      if (!edge.PtOn(p, edgeParam, tol)) continue;
      arcParam = arc.ParamOfAngle((p - arc.Centre()).Direction());
      if (arcParam < -arcSlack || arcParam > 1.0 + arcSlack) continue;
      hits.emplace_back(arcParam, p);
      if (half == 0.0) break;
    }
  }
  return SortAndMerge(hits, out, tol);
}

gePolyCurve::gePolyCurve(int count, const double* x, const double* y) {
  points_.reserve(static_cast<std::size_t>(std::max(count, 0)));
  for (int i = 0; i < count; ++i) points_.emplace_back(x[i], y[i]);
}

bool gePolyCurve::IsClockwise() const { return gePolygon2d(points_).SignedArea() < 0.0; }

double gePolyCurve::SegLength(int i) const {
  const int n = GetCount();
  return points_[i].DistanceTo(points_[(i + 1) % n]);
}

double gePolyCurve::Length() const {
  double sum = 0.0;
  for (int i = 0; i < GetCount(); ++i) sum += SegLength(i);
  return sum;
}

void gePolyCurve::Purge(const xTol& tol) {
  std::vector<gePoint2d> kept;
  for (const auto& p : points_) {
    if (kept.empty() || kept.back().DistanceTo(p) > tol.point) kept.push_back(p);
  }
  while (kept.size() > 1 && kept.front().DistanceTo(kept.back()) <= tol.point) kept.pop_back();
  bool changed = true;
  while (changed && kept.size() > 2) {
    changed = false;
    for (std::size_t i = 0; i < kept.size() && kept.size() > 2; ++i) {
      const gePoint2d& prev = kept[(i + kept.size() - 1) % kept.size()];
      const gePoint2d& next = kept[(i + 1) % kept.size()];
      geVector2d a = kept[i] - prev, b = next - kept[i];
      if (!a.Normalize() || !b.Normalize()) continue;
      if (std::fabs(a.Cross(b)) <= tol.direction && a.Dot(b) > 0.0) {
        kept.erase(kept.begin() + static_cast<std::ptrdiff_t>(i));
        changed = true;
        break;
      }
    }
  }
  points_ = std::move(kept);
}

bool gePolyCurve::OffsetBy(double d, const xTol& tol) {
  const std::size_t n = points_.size();
  if (n < 3) return false;
  std::vector<geLine2d> lines;
  for (std::size_t i = 0; i < n; ++i) {
    geLine2d edge(points_[i], points_[(i + 1) % n]);
    edge.OffsetBy(d);
    lines.push_back(edge);
  }
  std::vector<gePoint2d> moved(n);
  for (std::size_t i = 0; i < n; ++i) {
    const geLine2d& before = lines[(i + n - 1) % n];
    const geLine2d& after = lines[i];
    gePoint2d crossing;
    double t1 = 0.0, t2 = 0.0;
    moved[i] = before.IntersectWithLine(after, crossing, t1, t2, tol) ? crossing : after.Point1();
  }
  points_ = std::move(moved);
  return true;
}

gePolygon2d geConvexHull(std::vector<gePoint2d> points) {
  std::sort(points.begin(), points.end(),
            [](const gePoint2d& a, const gePoint2d& b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
  points.erase(std::unique(points.begin(), points.end(),
                           [](const gePoint2d& a, const gePoint2d& b) { return a.x == b.x && a.y == b.y; }),
               points.end());
  if (points.size() < 3) return gePolygon2d(points);
  auto turn = [](const gePoint2d& o, const gePoint2d& a, const gePoint2d& b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
  };
  std::vector<gePoint2d> hull(2 * points.size());
  std::size_t k = 0;
  for (const gePoint2d& p : points) {
    while (k >= 2 && turn(hull[k - 2], hull[k - 1], p) <= 0) --k;
    hull[k++] = p;
  }
  for (std::size_t i = points.size() - 1, lower = k + 1; i-- > 0;) {
    while (k >= lower && turn(hull[k - 2], hull[k - 1], points[i]) <= 0) --k;
    hull[k++] = points[i];
  }
  hull.resize(k - 1);
  return gePolygon2d(std::move(hull));
}
