// Distances, unit directions, cross products and bar axes of the export model.
#include "export/abaqus/model/VectorGeometry.h"

#include <cmath>

namespace kvq::abaqus {

bool Vec3::Cross(const Vec3& b, Vec3& out) const {
  out = {y * b.z - z * b.y, z * b.x - x * b.z, x * b.y - y * b.x};
  const auto length = static_cast<float>(std::sqrt(out.x * out.x + out.y * out.y + out.z * out.z));
  return length > 1e-6f;
}

double PointDistance2d(double x1, double y1, double x2, double y2) {
  const double dx = x2 - x1, dy = y2 - y1;
  return std::sqrt(dx * dx + dy * dy);
}

double Distance3D(double x1, double y1, double z1, double x2, double y2, double z2) {
  const double dx = x2 - x1, dy = y2 - y1, dz = z2 - z1;
  return std::sqrt(dx * dx + dy * dy + dz * dz);
}

bool UnitDirection2d(double x1, double y1, double x2, double y2, std::array<double, 2>& out) {
  const double dx = x2 - x1, dy = y2 - y1;
  const double squared = dx * dx + dy * dy;
  if (squared <= 1e-6) return false;
  const double length = std::sqrt(squared);
  out = {dx / length, dy / length};
  return true;
}

void NormalizeIfNonZero(double& x, double& y, double& z) {
  const double length = std::sqrt(x * x + y * y + z * z);
  if (length < 1e-6) return;
  x /= length;
  y /= length;
  z /= length;
}

LocalAxes BuildLocalAxes(const Vec3& reference, const Vec3& p1, const Vec3& p2) {
  LocalAxes axes;
  axes.x = {p2.x - p1.x, p2.y - p1.y, p2.z - p1.z};
  NormalizeIfNonZero(axes.x.x, axes.x.y, axes.x.z);
  axes.z = reference;
  NormalizeIfNonZero(axes.z.x, axes.z.y, axes.z.z);
  axes.z.Cross(axes.x, axes.y);
  return axes;
}

float SqrtFloat(float value) { return std::sqrt(value); }

}  // namespace kvq::abaqus
