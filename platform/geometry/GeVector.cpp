#include "geometry/GeVector.h"

#include <algorithm>
#include <cmath>

double xAngle::Normalize(double rad) {
  double a = std::fmod(rad, 2.0 * PI);
  if (a < 0.0) a += 2.0 * PI;
  if (a >= 2.0 * PI) a = 0.0;
  return a;
}

double gePoint2d::DistanceTo(const gePoint2d& o) const { return std::hypot(o.x - x, o.y - y); }

double geVector2d::Length() const { return std::hypot(x, y); }

bool geVector2d::Normalize() {
  const double len = Length();
  if (len <= 0.0) return false;
  x /= len;
  y /= len;
  return true;
}

double geVector2d::Direction() const { return xAngle::Normalize(std::atan2(y, x)); }

double geVector2d::DirectionTo(const geVector2d& o) const { return std::atan2(Cross(o), Dot(o)); }

double gePoint3d::DistanceTo(const gePoint3d& o) const {
  const double dx = o.x - x, dy = o.y - y, dz = o.z - z;
  return std::sqrt(dx * dx + dy * dy + dz * dz);
}

bool gePoint3d::IsInOneAreaWith3P(const gePoint3d& a, const gePoint3d& b, const gePoint3d& c, const xTol& tol) const {
  const geVector3d normal = geVector3d(a, b).CrossProduct(geVector3d(a, c));
  const double area = normal.Length();
  // Collinear within the direction tolerance, measured against the longer side.
  const double side = std::max(geVector3d(a, b).Length(), geVector3d(a, c).Length());
  if (area <= tol.direction * side * side) return true;
  return std::fabs(geVector3d(a, *this).Dot(normal)) / area <= tol.point;
}

double geVector3d::Length() const { return std::sqrt(x * x + y * y + z * z); }

bool geVector3d::Normalize() {
  const double len = Length();
  if (len <= 0.0) return false;
  x /= len;
  y /= len;
  z /= len;
  return true;
}

void geVector3d::RotateBy(double angle, const geVector3d& axis) {
  geVector3d k = axis;
  if (!k.Normalize()) return;
  // Rodrigues' rotation formula.
  const double c = std::cos(angle), s = std::sin(angle);
  const geVector3d kxv = k.CrossProduct(*this);
  const double kv = k.Dot(*this);
  *this = geVector3d(x * c + kxv.x * s + k.x * kv * (1.0 - c), y * c + kxv.y * s + k.y * kv * (1.0 - c),
                     z * c + kxv.z * s + k.z * kv * (1.0 - c));
}
