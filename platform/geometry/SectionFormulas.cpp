#include "geometry/SectionFormulas.h"
#include "geometry/GeTol.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace geSection {
namespace {

// Twice the signed area of the triangle the edge a -> b makes with the origin: Green's theorem's
// term of the edge.
double EdgeTerm(const gePoint2d& a, const gePoint2d& b) { return a.x * b.y - b.x * a.y; }

}  // namespace

RingProperties PropertiesOfRings(const std::vector<gePolygon2d>& rings) {
  // Green's theorem over every ring; a clockwise ring subtracts itself.
  double area = 0.0, sx = 0.0, sy = 0.0, ixx = 0.0, iyy = 0.0, ixy = 0.0;
  for (const auto& ring : rings) {
    const auto& pts = ring.Points();
    const std::size_t n = pts.size();
    for (std::size_t i = 0; i < n; ++i) {
      const gePoint2d& a = pts[i];
      const gePoint2d& b = pts[(i + 1) % n];
      const double c = EdgeTerm(a, b);
      area += c / 2.0;
      sx += (a.x + b.x) * c / 6.0;
      sy += (a.y + b.y) * c / 6.0;
      ixx += (a.y * a.y + a.y * b.y + b.y * b.y) * c / 12.0;
      iyy += (a.x * a.x + a.x * b.x + b.x * b.x) * c / 12.0;
      ixy += (a.x * b.y + 2.0 * a.x * a.y + 2.0 * b.x * b.y + b.x * a.y) * c / 24.0;
    }
  }
  RingProperties p;
  p.area = area;
  if (area == 0.0) return p;
  p.centroid = {sx / area, sy / area};
  p.ixx = ixx - area * p.centroid.y * p.centroid.y;
  p.iyy = iyy - area * p.centroid.x * p.centroid.x;
  p.ixy = ixy - area * p.centroid.x * p.centroid.y;
  return p;
}

double RectangleTorsion(double b, double h) {
  const double a = std::max(b, h), t = std::min(b, h);
  if (a <= 0.0) return 0.0;
  const double ratio = t / a;
  return a * t * t * t * (1.0 / 3.0 - 0.21 * ratio * (1.0 - std::pow(ratio, 4) / 12.0));
}

double CircleArea(double d) { return xAngle::PI * d * d / 4.0; }
double CircleInertia(double d) { return xAngle::PI * std::pow(d, 4) / 64.0; }
double CircleTorsion(double d) { return xAngle::PI * std::pow(d, 4) / 32.0; }
double RingArea(double d, double di) { return CircleArea(d) - CircleArea(di); }
double RingInertia(double d, double di) { return CircleInertia(d) - CircleInertia(di); }
double RingTorsion(double d, double di) { return CircleTorsion(d) - CircleTorsion(di); }

double BoxTorsion(double b, double h, double tRight, double tTop, double tLeft, double tBottom) {
  const double bm = b - (tLeft + tRight) / 2.0;
  const double hm = h - (tTop + tBottom) / 2.0;
  if (bm <= 0.0 || hm <= 0.0 || tRight <= 0.0 || tTop <= 0.0 || tLeft <= 0.0 || tBottom <= 0.0) return 0.0;
  const double enclosed = bm * hm;
  const double pathOverThickness = hm / tRight + hm / tLeft + bm / tTop + bm / tBottom;
  return 4.0 * enclosed * enclosed / pathOverThickness;
}

double CompactSolidTorsion(double area, double polarInertia) {
  if (polarInertia <= 0.0) return 0.0;
  return std::pow(area, 4) / (4.0 * xAngle::PI * xAngle::PI * polarInertia);
}

gePolygon2d CircleRing(double d, int n) {
  std::vector<gePoint2d> pts;
  for (int i = 0; i < n; ++i) {
    const double a = 2.0 * xAngle::PI * i / n;
    pts.emplace_back(d / 2.0 * std::cos(a), d / 2.0 * std::sin(a));
  }
  return gePolygon2d(std::move(pts));
}

namespace {

// The corners of a b × h rectangle centred on (cx, cy), counter-clockwise from the lower left.
std::array<gePoint2d, 4> RectangleCorners(double b, double h, double cx, double cy) {
  return {{{cx - b / 2, cy - h / 2}, {cx + b / 2, cy - h / 2}, {cx + b / 2, cy + h / 2}, {cx - b / 2, cy + h / 2}}};
}

}  // namespace

gePolygon2d RectangleRing(double b, double h, double cx, double cy) {
  const std::array<gePoint2d, 4> corners = RectangleCorners(b, h, cx, cy);
  return gePolygon2d(std::vector<gePoint2d>(corners.begin(), corners.end()));
}

double RectangleRingArea(double b, double h) {
  const std::array<gePoint2d, 4> corners = RectangleCorners(b, h, 0.0, 0.0);
  double area = 0.0;
  for (std::size_t i = 0; i < corners.size(); ++i)
    area += EdgeTerm(corners[i], corners[(i + 1) % corners.size()]) / 2.0;
  return area;
}

}  // namespace geSection
