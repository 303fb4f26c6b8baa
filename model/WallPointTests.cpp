#include "model/WallPointTests.h"

#include "model/DataStore.h"
#include "model/PlanGeometry.h"

#include <algorithm>
#include <cmath>

using namespace kvq::model;

namespace {

constexpr double kOnLine = 51.0;
constexpr double kLeastSpread = 1.134464;  // 65 degrees

struct Vec {
  double x, y, z;
};

Vec Between(const Point3f& from, const Point3f& to) {
  return {double(to.x) - from.x, double(to.y) - from.y, double(to.z) - from.z};
}
double Dot(const Vec& a, const Vec& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
double Norm(const Vec& a) { return std::sqrt(Dot(a, a)); }
Vec Cross(const Vec& a, const Vec& b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }

// Angle between two vectors, radians; 0 when either is zero.
double AngleBetween(const Vec& a, const Vec& b) {
  const double lengths = Norm(a) * Norm(b);
  if (lengths <= 0.0) return 0.0;
  return std::acos(std::clamp(Dot(a, b) / lengths, -1.0, 1.0));
}

bool SomeComponentsOppose(const Vec& a, const Vec& b) { return a.x * b.x < 0.0 || a.y * b.y < 0.0 || a.z * b.z < 0.0; }

// Plan unit vector from the centre to p.
Vec PlanUnit(const Point3f& centre, const Point3f& p) {
  Vec v{double(p.x) - centre.x, double(p.y) - centre.y, 0.0};
  const double length = Norm(v);
  if (length > 0.0) v = {v.x / length, v.y / length, 0.0};
  return v;
}

double PlanCross(const Vec& a, const Vec& b) { return a.x * b.y - a.y * b.x; }

}  // namespace

bool IsPointOnWallSegment(const Point3f& p, const Point3f& a, const Point3f& b) {
  const Vec fromA = Between(a, p);
  const Vec fromB = Between(b, p);
  const Vec line = Between(a, b);
  if (Norm(fromA) < kOnLine || Norm(fromB) < kOnLine || Norm(line) < kOnLine) return false;
  if (!SomeComponentsOppose(fromB, fromA) || AngleBetween(fromB, fromA) < kLeastSpread) return false;
  return Norm(Cross(fromA, line)) / Norm(line) < kOnLine;
}

bool IsPointOnWallArc(const Point3f& p, const Point3f& a, const Point3f& b, const Point3f& centre) {
  if (std::fabs(double(p.z) - centre.z) > kOnLine) return false;
  const double planRadius = Distance2d(centre.x, centre.y, p.x, p.y);
  const double meanRadius = (Distance2d(centre.x, centre.y, a.x, a.y) + Distance2d(centre.x, centre.y, b.x, b.y)) / 2;
  if (std::fabs(meanRadius - planRadius) > kOnLine) return false;
  if (Norm(Between(a, p)) < kOnLine || Norm(Between(b, p)) < kOnLine) return false;
  if (ArcLength2d(a.x, a.y, b.x, b.y, centre.x, centre.y) < kOnLine) return false;
  const Vec ua = PlanUnit(centre, a), ub = PlanUnit(centre, b), up = PlanUnit(centre, p);
  const double first = PlanCross(ua, up), second = PlanCross(up, ub), whole = PlanCross(ua, ub);
  return (first > 0 && second > 0 && whole > 0) || (first < 0 && second < 0 && whole < 0);
}

int32_t CPDataSS::NodeOnWallLine(int32_t node, const CPWG& line) const {
  if (node == line.nodeI || node == line.nodeJ) return 0;
  const Point3f p = GetNodeCoord(node), a = GetNodeCoord(line.nodeI), b = GetNodeCoord(line.nodeJ);
  if (line.IsArc()) {
    // The centre's own position; a centre missing from the node table stands at the origin.
    const CPJD* centre = FindNode(line.arcCentre);
    return IsPointOnWallArc(p, a, b, centre ? centre->Position() : Point3f{}) ? 1 : 0;
  }
  return IsPointOnWallSegment(p, a, b) ? 1 : 0;
}
