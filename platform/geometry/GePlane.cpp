#include "geometry/GePlane.h"

#include <cmath>

gePlane3d::gePlane3d(const gePoint3d& p0, const gePoint3d& p1, const gePoint3d& p2) : origin_(p0) {
  SetAxes(geVector3d(p0, p1), geVector3d(p0, p2));
}

gePlane3d gePlane3d::FromAxes(const gePoint3d& origin, const geVector3d& xDir, const geVector3d& yDir) {
  gePlane3d plane;
  plane.origin_ = origin;
  plane.SetAxes(xDir, yDir);
  return plane;
}

void gePlane3d::SetAxes(const geVector3d& xDir, const geVector3d& yDir) {
  geVector3d x = xDir;
  geVector3d z = xDir.CrossProduct(yDir);
  if (!x.Normalize() || !z.Normalize()) return;
  x_ = x;
  z_ = z;
  y_ = z.CrossProduct(x);
}

gePoint3d gePlane3d::Pt2UCS(const gePoint3d& world) const {
  const geVector3d rel(origin_, world);
  return {rel.Dot(x_), rel.Dot(y_), rel.Dot(z_)};
}

gePoint3d gePlane3d::Pt2WCS(const gePoint3d& local) const {
  return origin_ + x_ * local.x + y_ * local.y + z_ * local.z;
}

bool gePlane3d::PointInPlane(const gePoint3d& p, const xTol& tol) const {
  return std::fabs(geVector3d(origin_, p).Dot(z_)) <= tol.point;
}

bool gePlane3d::IsParallelTo(const gePlane3d& other, const xTol& tol) const {
  return z_.CrossProduct(other.z_).Length() <= tol.direction;
}
