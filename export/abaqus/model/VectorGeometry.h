#pragma once
// Distances, directions and local axes on the export model's coordinates (mm), shared by the
// converter and the deck writer.
#include <array>

namespace kvq::abaqus {

struct Vec3 {
  double x = 0;
  double y = 0;
  double z = 0;

  // out = this × b; true when the length of the product, taken in single precision, exceeds 1e-6.
  bool Cross(const Vec3& b, Vec3& out) const;
  bool operator==(const Vec3&) const = default;
};

double PointDistance2d(double x1, double y1, double x2, double y2);
double Distance3D(double x1, double y1, double z1, double x2, double y2, double z2);
// The unit vector from the first point to the second; false, with out untouched, when the squared
// distance is at most 1e-6.
bool UnitDirection2d(double x1, double y1, double x2, double y2, std::array<double, 2>& out);
// Divides the three values by their length unless the length is below 1e-6.
void NormalizeIfNonZero(double& x, double& y, double& z);

// Local axes of a bar from p1 to p2 about a reference vector: x along the bar (unit), z the
// reference (unit), y = z × x, not normalised.
struct LocalAxes {
  Vec3 x;
  Vec3 y;
  Vec3 z;
};
LocalAxes BuildLocalAxes(const Vec3& reference, const Vec3& p1, const Vec3& p2);

float SqrtFloat(float value);

}  // namespace kvq::abaqus
