// The plane normal of a wall panel's points and the degenerate-triangle test of slab meshes.
#include "export/abaqus/model/PlaneTests.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace kvq::abaqus {

namespace {

Vec3 Difference(const std::array<int, 3>& a, const std::array<int, 3>& b) {
  return {static_cast<double>(a[0]) - b[0], static_cast<double>(a[1]) - b[1], static_cast<double>(a[2]) - b[2]};
}

double Length(const Vec3& v) { return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z); }

// The area of a triangle from its three sides (Heron); 0 where rounding makes the product negative.
double HeronArea(double a, double b, double c) {
  const double s = (a + b + c) / 2;
  return std::sqrt(std::max(0.0, s * (s - a) * (s - b) * (s - c)));
}

}  // namespace

Vec3 PlaneNormalOfPoints(std::span<const std::array<int, 3>> points) {
  if (points.empty()) return {0, 0, 1};
  std::size_t highest = 0;
  std::size_t lowest = points.size() - 1;
  for (std::size_t k = 0; k < points.size(); ++k) {
    if (points[k][2] > points[highest][2]) highest = k;
    if (points[k][2] < points[lowest][2]) lowest = k;
  }
  const auto& top = points[highest];
  const auto& bottom = points[lowest];
  const Vec3 d = Difference(top, bottom);
  const double dLength = Length(d);
  for (const auto& p : points) {
    const double toTop = Length(Difference(p, top));
    const double toBottom = Length(Difference(p, bottom));
    if (HeronArea(toTop, dLength, toBottom) <= 1e-5) continue;
    Vec3 normal;
    Difference(p, bottom).Cross(d, normal);
    const double length = Length(normal);
    if (length >= 1e-6) normal = {normal.x / length, normal.y / length, normal.z / length};
    return normal;
  }
  return {0, 0, 1};
}

bool IsDegenerateTriangle(int x1, int y1, int x2, int y2, int x3, int y3) {
  const auto s1 = static_cast<float>(PointDistance2d(x1, y1, x2, y2));
  const auto s2 = static_cast<float>(PointDistance2d(x2, y2, x3, y3));
  const auto s3 = static_cast<float>(PointDistance2d(x3, y3, x1, y1));
  return std::fabs(s2 + s1 - s3) < 5 || std::fabs(s3 + s2 - s1) < 5 || std::fabs(s3 + s1 - s2) < 5;
}

}  // namespace kvq::abaqus
