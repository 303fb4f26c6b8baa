#include "model/ArcOrLinePoints.h"

#include "model/Node.h"
#include "model/PlanGeometry.h"

#include <cmath>
#include <optional>

void PairIntToFloatInt(std::pair<float, int32_t>& out, const std::pair<int32_t, int32_t>& in) {
  out.first = static_cast<float>(in.first);
  out.second = in.second;
}

void Point3fArcOrLinePointAt(const Point3f& a, const Point3f& b, CPJD& out, float t, const CPJD* centre) {
  std::optional<std::array<float, 2>> plan;
  if (centre != nullptr) plan = std::array<float, 2>{centre->x, centre->y};
  Point3f point;
  InterpolatePoint(a, b, t, plan, point);
  out.SetPosition(point);
}

float Point3fArcOrLineDistance(const Point3f& a, const Point3f& b, const std::array<float, 2>* centre) {
  if (centre != nullptr) return ArcLength2d(a.x, a.y, b.x, b.y, (*centre)[0], (*centre)[1]);
  return static_cast<float>(Distance3d(a.x, a.y, a.z, b.x, b.y, b.z));
}

float Point3fArcOrLineDistanceToNode(const Point3f& a, const CPJD& b, const CPJD* centre) {
  if (centre == nullptr) return Point3fArcOrLineDistance(a, b.Position(), nullptr);
  const std::array<float, 2> plan{centre->x, centre->y};
  return Point3fArcOrLineDistance(a, b.Position(), &plan);
}

double Distance3d(double x1, double y1, double z1, double x2, double y2, double z2) {
  const double dx = x2 - x1, dy = y2 - y1, dz = z2 - z1;
  return std::sqrt(dx * dx + dy * dy + dz * dz);
}
