// Plan and spatial distances, plan angles and the small vector routines of the export records.
#include "export/common/ExportGeometry.h"

#include <algorithm>
#include <cmath>

namespace kvq::exporter {

namespace {
// Radians to degrees with the factor the writers' angles have always used.
constexpr double kDegreesPerRadian = 57.29578;

// The fraction is dropped toward zero, so 2.9 gives 2 and -2.9 gives -2; the truncated value must
// fit an int.
int Whole(double value) { return static_cast<int>(std::trunc(value)); }

// Needs a finite angle. The order of the loops matters: a tiny negative angle plus 360 can round
// to exactly 360, which the second loop brings back to 0.
double InFullTurn(double degrees) {
  while (degrees < 0) degrees += 360;
  while (degrees >= 360) degrees -= 360;
  return degrees;
}
}  // namespace

int CoordPlanDistance(double x1, double y1, double x2, double y2) { return Whole(std::hypot(x2 - x1, y2 - y1)); }

int PointPlanDistance(const PlanPoint& a, const PlanPoint& b) { return CoordPlanDistance(a.x, a.y, b.x, b.y); }

int NodePlanDistance(const ExportNode& a, const ExportNode& b) { return CoordPlanDistance(a.x, a.y, b.x, b.y); }

int CoordDistance(double x1, double y1, double z1, double x2, double y2, double z2) {
  // Truncating here can change the result: offsets 2, 2, 1 give a plan distance of 2, then 2
  // overall, where the untruncated length is 3.
  const double plan = CoordPlanDistance(x1, y1, x2, y2);
  return Whole(std::hypot(plan, z2 - z1));
}

int NodeDistance(const ExportNode& a, const ExportNode& b) { return CoordDistance(a.x, a.y, a.z, b.x, b.y, b.z); }

int PointNodeDistance(const SpacePoint& point, const ExportNode& node) {
  return CoordDistance(point.x, point.y, point.z, node.x, node.y, node.z);
}

double PlanAngleBetween(const PlanPoint& p, const PlanPoint& a, const PlanPoint& b) {
  // Coordinates widen to double before subtracting. A point that coincides with p gives angle 0,
  // as if it lay along +X.
  const double toA = InFullTurn(std::atan2(double(a.y) - p.y, double(a.x) - p.x) * kDegreesPerRadian);
  const double toB = InFullTurn(std::atan2(double(b.y) - p.y, double(b.x) - p.x) * kDegreesPerRadian);
  // The difference is negative when b's angle is the smaller: 350 to 10 gives -340, which becomes
  // 20.
  return InFullTurn(toB - toA);
}

PlanPoint RotatePointClockwise(const PlanPoint& centre, const PlanPoint& point, double angle) {
  // With angle π/2 about the origin, c is about 0 and s is -1, so (1, 0) goes to (0, -1).
  const double c = std::cos(-angle), s = std::sin(-angle);
  const double dx = double(point.x) - centre.x, dy = double(point.y) - centre.y;
  return {static_cast<float>(centre.x + dx * c - dy * s), static_cast<float>(centre.y + dx * s + dy * c)};
}

double TripleProductMagnitude(const SpacePoint& p, const SpacePoint& a, const SpacePoint& b, const SpacePoint& c) {
  const double ax = double(a.x) - p.x, ay = double(a.y) - p.y, az = double(a.z) - p.z;
  const double bx = double(b.x) - p.x, by = double(b.y) - p.y, bz = double(b.z) - p.z;
  const double cx = double(c.x) - p.x, cy = double(c.y) - p.y, cz = double(c.z) - p.z;
  // Six times the volume of the tetrahedron p, a, b, c; the absolute value drops the sign that the
  // order of the points gives.
  return std::fabs(ax * (by * cz - bz * cy) - ay * (bx * cz - bz * cx) + az * (bx * cy - by * cx));
}

std::vector<int> ReverseIntVector(const std::vector<int>& values) { return {values.rbegin(), values.rend()}; }

// The fixed extents set the size at compile time; target must not begin inside source.
void CopyIntTriple(std::span<const int, 3> source, std::span<int, 3> target) {
  std::copy(source.begin(), source.end(), target.begin());
}

}  // namespace kvq::exporter
