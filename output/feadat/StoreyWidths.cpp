#include "output/feadat/StoreyWidths.h"

#include "geometry/GePolygon.h"
#include "geometry/GeTol.h"

#include <cmath>

void ComputeStoreyWidths(const kvq::tower::Polygon& points, float angle, float& b, float& h) {
  gePolygon2d polygon;
  for (const kvq::tower::PlanPoint& point : points) polygon.Points().push_back(gePoint2d(point.x, point.y));
  if (std::fabs(angle) > 1.0f) polygon.RotateBy(-angle / xAngle::DEGREE);
  const double area = polygon.Area();
  b = 0.0f;
  h = 0.0f;
  if (!(area > 0.0)) return;
  const double factor = 2.0 * std::sqrt(3.0);
  b = static_cast<float>(factor * std::sqrt(polygon.Inertia2() / area));
  h = static_cast<float>(factor * std::sqrt(polygon.Inertia() / area));
}
