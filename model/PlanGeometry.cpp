/*
 * Measures and moves points in plan by plain value calls that share no state; the arc and line
 * work is handed to the geometry kit, while radial moves and distances are computed here.
 */
#include "model/PlanGeometry.h"

#include "geometry/GeArc.h"
#include "geometry/WepGeo.h"
#include "services/GeometryHelpers.h"

#include <cmath>

float ArcLength2d(float x1, float y1, float x2, float y2, float cx, float cy) {
  const geArc2d arc(gePoint2d(x1, y1), gePoint2d(x2, y2), gePoint2d(cx, cy), geArc2d::kMinorArc);
  return static_cast<float>(arc.Length());
}

float ExtendRadially(float& x1, float& y1, float& x2, float& y2, float cx, float cy, float d) {
  if (std::fabs(d) < 0.001) return std::fabs(d);
  const float a1 = LineAngleDeg(cx, cy, x1, y1);
  const float a2 = LineAngleDeg(cx, cy, x2, y2);
  // Angles and radius are read before the references are overwritten. With the centre at (0, 0), a
  // first point (3000, 4000) and d = 500, r is 5500 and the first point moves to (3300, 4400); the
  // second lands at 5500 too, whatever its own radius was.
  const float r = std::sqrt((x1 - cx) * (x1 - cx) + (y1 - cy) * (y1 - cy)) + d;
  x1 = static_cast<float>(cx + r * std::cos(a1 / xAngle::DEGREE));
  y1 = static_cast<float>(cy + r * std::sin(a1 / xAngle::DEGREE));
  x2 = static_cast<float>(cx + r * std::cos(a2 / xAngle::DEGREE));
  y2 = static_cast<float>(cy + r * std::sin(a2 / xAngle::DEGREE));
  return y2;
}

double IntersectLines2d(double x1, double y1, double x2, double y2, double x3, double y3, double t, double& u,
                        double& v) {
  double value = 0.0;
  wepGeo::Linvp(x1, y1, x2, y2, x3, y3, t, u, v, value);
  return value;
}

double Distance2d(double x1, double y1, double x2, double y2) {
  return std::sqrt((x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1));
}
