// Distances and interpolation along a straight line or a plan arc between node positions.
#include "model/Node.h"

#include "geometry/GeArc.h"
#include "model/PlanGeometry.h"

#include <cmath>

float CPJD::ArcOrLineDistance(const CPJD& other, const CPJD* arcCentre) const {
  // On an arc the z values are ignored, so a height difference between the nodes adds nothing.
  if (arcCentre != nullptr) return ArcLength2d(x, y, other.x, other.y, arcCentre->x, arcCentre->y);
  // Widened before subtracting, so the differences and their squares are not rounded to float.
  const double dx = double(other.x) - x, dy = double(other.y) - y, dz = double(other.z) - z;
  return static_cast<float>(std::sqrt(dx * dx + dy * dy + dz * dz));
}

void InterpolatePoint(const Point3f& start, const Point3f& end, double t,
                      const std::optional<std::array<float, 2>>& centre, Point3f& point) {
  // Weighted mean of the ends: from 2 to 10, t = 0.25 gives 4. t is not clamped, so values outside
  // 0 to 1 extrapolate.
  if (!centre) {
    point.x = static_cast<float>(start.x * (1.0 - t) + end.x * t);
    point.y = static_cast<float>(start.y * (1.0 - t) + end.y * t);
    point.z = static_cast<float>(start.z * (1.0 - t) + end.z * t);
    return;
  }
  const geArc2d arc(gePoint2d(start.x, start.y), gePoint2d(end.x, end.y), gePoint2d((*centre)[0], (*centre)[1]));
  const gePoint2d onArc = arc.PointAt(t);
  point.x = static_cast<float>(onArc.x);
  point.y = static_cast<float>(onArc.y);
  // Independent of t: ends at 3.0 and 3.6 give 3.3 even at t = 0.
  point.z = static_cast<float>((double(start.z) + end.z) / 2.0);
}
