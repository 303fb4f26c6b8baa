#include "geometry/GeLine.h"

#include <algorithm>
#include <cmath>

void geLine2d::OffsetBy(double d) {
  geVector2d dir = p2_ - p1_;
  if (!dir.Normalize()) return;
  const geVector2d shift = dir.Perpendicular() * d;
  p1_ = p1_ + shift;
  p2_ = p2_ + shift;
}

void geLine2d::RotateBy(double angle, const gePoint2d& centre) {
  const double c = std::cos(angle), s = std::sin(angle);
  auto turn = [&](gePoint2d& p) {
    const double dx = p.x - centre.x, dy = p.y - centre.y;
    p = {centre.x + dx * c - dy * s, centre.y + dx * s + dy * c};
  };
  turn(p1_);
  turn(p2_);
}

gePoint2d geLine2d::GetPerpFoot(const gePoint2d& p) const {
  double distance = 0.0, param = 0.0;
  return GetPerpFoot(p, distance, param);
}

gePoint2d geLine2d::GetPerpFoot(const gePoint2d& p, double& distance, double& param) const {
  const geVector2d dir = p2_ - p1_;
  const double len2 = dir.Dot(dir);
  if (len2 <= 0.0) {
    distance = p1_.DistanceTo(p);
    param = 0.0;
    return p1_;
  }
  const geVector2d rel = p - p1_;
  param = rel.Dot(dir) / len2;
  distance = dir.Cross(rel) / std::sqrt(len2);
  return PointAt(param);
}

bool geLine2d::PtOn(const gePoint2d& p, double& param, const xTol& tol) const {
  double distance = 0.0;
  GetPerpFoot(p, distance, param);
  const double len = Length();
  if (len <= tol.point) return p1_.DistanceTo(p) <= tol.point;
  if (std::fabs(distance) > tol.point) return false;
  const double slack = tol.point / len;
  return param >= -slack && param <= 1.0 + slack;
}

bool geLine2d::IsParallelTo(const geLine2d& other, const xTol& tol) const {
  geVector2d a = p2_ - p1_, b = other.p2_ - other.p1_;
  if (!a.Normalize() || !b.Normalize()) return true;
  return std::fabs(a.Cross(b)) <= tol.direction;
}

bool geLine2d::IntersectWithLine(const geLine2d& other, gePoint2d& crossing, double& t1, double& t2,
                                 const xTol& tol) const {
  if (IsParallelTo(other, tol)) return false;
  const geVector2d a = p2_ - p1_, b = other.p2_ - other.p1_;
  const geVector2d w = other.p1_ - p1_;
  const double denom = a.Cross(b);
  t1 = w.Cross(b) / denom;
  t2 = w.Cross(a) / denom;
  crossing = PointAt(t1);
  return true;
}

bool geLine2d::IsOverlapTo(const geLine2d& other, const xTol& tol) const {
  if (!IsParallelTo(other, tol)) return false;
  double d1 = 0.0, d2 = 0.0, s1 = 0.0, s2 = 0.0;
  GetPerpFoot(other.p1_, d1, s1);
  GetPerpFoot(other.p2_, d2, s2);
  if (std::fabs(d1) > tol.point || std::fabs(d2) > tol.point) return false;
  const double len = Length();
  const double lo = std::max(0.0, std::min(s1, s2)) * len;
  const double hi = std::min(1.0, std::max(s1, s2)) * len;
  return hi - lo > tol.point;
}

gePoint3d geLine3d::GetPerpFoot(const gePoint3d& p, double& param) const {
  const geVector3d dir(p1_, p2_);
  const double len2 = dir.Dot(dir);
  param = len2 > 0.0 ? geVector3d(p1_, p).Dot(dir) / len2 : 0.0;
  return PointAt(param);
}
