#include "model/WallPointTests.h"

#include "model/DataStore.h"
#include "model/PlanGeometry.h"

#include <algorithm>
#include <cmath>

using namespace kvq::model;

namespace {

// 65 degrees as the walls' rule writes it, and exactly.
constexpr double kWallLeastSpread = 1.134464;
constexpr double kLeastSpread = 1.134464013796317;

// The rule of both families, in the arithmetic of Real.
template <class Real>
struct OnLineRule {
  Real tolerance;
  double leastSpread;

  struct Vec {
    Real x, y, z;
  };

  static Vec Between(const Point3f& from, const Point3f& to) {
    return {Real(to.x) - Real(from.x), Real(to.y) - Real(from.y), Real(to.z) - Real(from.z)};
  }
  static Real Dot(const Vec& a, const Vec& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
  static Real Norm(const Vec& a) { return std::sqrt(Dot(a, a)); }
  static Vec Cross(const Vec& a, const Vec& b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
  }
  // Angle between two vectors in radians, in double; 0 when either is zero.
  static double AngleBetween(const Vec& a, const Vec& b) {
    const double lengths = double(Norm(a)) * double(Norm(b));
    if (lengths <= 0.0) return 0.0;
    return std::acos(std::clamp(double(Dot(a, b)) / lengths, -1.0, 1.0));
  }
  static bool SomeComponentsOppose(const Vec& a, const Vec& b) {
    return a.x * b.x < 0 || a.y * b.y < 0 || a.z * b.z < 0;
  }
  // Plan unit vector from the centre to p.
  static Vec PlanUnit(const Point3f& centre, const Point3f& p) {
    Vec v{Real(p.x) - Real(centre.x), Real(p.y) - Real(centre.y), 0};
    const Real length = Norm(v);
    if (length > 0) v = {v.x / length, v.y / length, 0};
    return v;
  }
  static Real PlanCross(const Vec& a, const Vec& b) { return a.x * b.y - a.y * b.x; }
  static Real PlanDistance(const Point3f& a, const Point3f& b) {
    const Real dx = Real(b.x) - Real(a.x), dy = Real(b.y) - Real(a.y);
    return std::sqrt(dx * dx + dy * dy);
  }

  // A point the rule accepts lies beside the segment, less than the tolerance from its line, or
  // beyond an end but seeing the segment at the least spread or more, and so less than
  // tolerance / sin(least spread), about 1.1 tolerance, from that end. Outside the segment's box
  // widened by twice the tolerance no point is accepted: the box turns most points away before a
  // root or an arc cosine is taken. (A coordinate that is not a number is never outside.)
  bool BeyondReach(const Point3f& p, const Point3f& a, const Point3f& b) const {
    return LineReachBox<Real>(a, b, 2 * tolerance).Excludes(p);
  }

  bool OnSegment(const Point3f& p, const Point3f& a, const Point3f& b) const {
    if (BeyondReach(p, a, b)) return false;
    const Vec fromA = Between(a, p);
    const Vec fromB = Between(b, p);
    const Vec line = Between(a, b);
    if (Norm(fromA) < tolerance || Norm(fromB) < tolerance || Norm(line) < tolerance) return false;
    if (!SomeComponentsOppose(fromB, fromA) || AngleBetween(fromB, fromA) < leastSpread) return false;
    return Norm(Cross(fromA, line)) / Norm(line) < tolerance;
  }

  bool OnArc(const Point3f& p, const Point3f& a, const Point3f& b, const Point3f& centre) const {
    if (std::fabs(Real(p.z) - Real(centre.z)) > tolerance) return false;
    const Real meanRadius = (PlanDistance(centre, a) + PlanDistance(centre, b)) / 2;
    if (std::fabs(meanRadius - PlanDistance(centre, p)) > tolerance) return false;
    if (Norm(Between(a, p)) < tolerance || Norm(Between(b, p)) < tolerance) return false;
    if (ArcLength2d(a.x, a.y, b.x, b.y, centre.x, centre.y) < tolerance) return false;
    const Vec ua = PlanUnit(centre, a), ub = PlanUnit(centre, b), up = PlanUnit(centre, p);
    const Real first = PlanCross(ua, up), second = PlanCross(up, ub), whole = PlanCross(ua, ub);
    return first * second > 0 && first * whole > 0;
  }
};

constexpr OnLineRule<double> kWallRule{kWallLineTolerance, kWallLeastSpread};
constexpr OnLineRule<float> kGridLineRule{50.0f, kLeastSpread};

}  // namespace

bool IsPointOnWallSegment(const Point3f& p, const Point3f& a, const Point3f& b) { return kWallRule.OnSegment(p, a, b); }

bool IsPointOnWallArc(const Point3f& p, const Point3f& a, const Point3f& b, const Point3f& centre) {
  return kWallRule.OnArc(p, a, b, centre);
}

bool IsPointOnLineSeg3d(const Point3f& p, const Point3f& a, const Point3f& b) {
  return kGridLineRule.OnSegment(p, a, b);
}

bool IsPointOnArcSeg(const Point3f& p, const Point3f& start, const Point3f& end, const Point3f& centre) {
  return kGridLineRule.OnArc(p, start, end, centre);
}

bool IsPointOnWallLine(const Point3f& p, const Point3f& a, const Point3f& b, const Point3f* centre) {
  return centre != nullptr ? IsPointOnWallArc(p, a, b, *centre) : IsPointOnWallSegment(p, a, b);
}

Point3f WallArcCentre(const CPDataSS& store, const CPWG& line) {
  const CPJD* centre = store.FindNode(line.arcCentre);
  return centre ? centre->Position() : Point3f{};
}

int32_t CPDataSS::NodeOnWallLine(int32_t node, const CPWG& line) const {
  if (node == line.nodeI || node == line.nodeJ) return 0;
  const Point3f centre = line.IsArc() ? WallArcCentre(*this, line) : Point3f{};
  return IsPointOnWallLine(GetNodeCoord(node), GetNodeCoord(line.nodeI), GetNodeCoord(line.nodeJ),
                           line.IsArc() ? &centre : nullptr)
             ? 1
             : 0;
}

bool CPDataSS::IsNodeOnGridLine(int32_t node, const CPWG& line) const {
  if (node == line.nodeI || node == line.nodeJ) return false;
  const Point3f p = GetNodeCoord(node), a = GetNodeCoord(line.nodeI), b = GetNodeCoord(line.nodeJ);
  const CPJD* centre = line.IsArc() ? FindNode(line.arcCentre) : nullptr;
  return centre ? IsPointOnArcSeg(p, a, b, centre->Position()) : IsPointOnLineSeg3d(p, a, b);
}
