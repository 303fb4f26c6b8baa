#include "services/PlanOperations.h"

#include "services/GeometryHelpers.h"

#include "geometry/PolygonClip.h"
#include "geometry/WepGeo.h"

#include <algorithm>
#include <cmath>
#include <vector>

using kvq::services::MemberLine;

namespace {

constexpr double kCrossingTolerance = 0.1;  // mm
constexpr double kMeetingEnds = 50.0;       // arcs whose ends lie this near meet there, mm

struct Circle {
  double cx, cy, r, startDeg, endDeg;  // counter-clockwise from start to end
};

// The arc as the crossing routines read it: counter-clockwise over the shorter way between its
// ends (half a circle runs counter-clockwise from the first end).
Circle ArcOf(const MemberLine& arc) {
  const double r = std::hypot(arc.x1 - arc.cx, arc.y1 - arc.cy);
  double start = LineAngleDeg(arc.cx, arc.cy, arc.x1, arc.y1);
  double end = LineAngleDeg(arc.cx, arc.cy, arc.x2, arc.y2);
  if (std::fmod(end - start + 360.0, 360.0) > 180.0) std::swap(start, end);
  return {arc.cx, arc.cy, r, start, end};
}

double Distance(double x1, double y1, double x2, double y2) { return std::hypot(x2 - x1, y2 - y1); }

bool EndNear(const MemberLine& line, double x, double y) {
  return Distance(line.x1, line.y1, x, y) <= kMeetingEnds || Distance(line.x2, line.y2, x, y) <= kMeetingEnds;
}

// Of two crossings, the one nearer to the reference (the first on a tie).
int Nearer(double ax, double ay, double bx, double by, float rx, float ry, float& x, float& y) {
  const bool second = Distance(bx, by, rx, ry) < Distance(ax, ay, rx, ry);
  x = static_cast<float>(second ? bx : ax);
  y = static_cast<float>(second ? by : ay);
  return 1;
}

int TwoArcs(const MemberLine& a, const MemberLine& b, float& x, float& y, float rx, float ry) {
  if (EndNear(b, a.x1, a.y1)) {
    x = a.x1, y = a.y1;
    return 1;
  }
  if (EndNear(b, a.x2, a.y2)) {
    x = a.x2, y = a.y2;
    return 1;
  }
  const Circle ca = ArcOf(a), cb = ArcOf(b);
  double ax = ca.cx, ay = ca.cy, bx = cb.cx, by = cb.cy;
  int status = -1;
  wepGeo::Arcarc(ax, ay, ca.r, ca.startDeg, ca.endDeg, bx, by, cb.r, cb.startDeg, cb.endDeg, kCrossingTolerance,
                 status);
  return status < 0 ? -1 : Nearer(ax, ay, bx, by, rx, ry, x, y);
}

int ArcAndLine(const MemberLine& arc, const MemberLine& line, float& x, float& y, float rx, float ry) {
  const Circle c = ArcOf(arc);
  double x1 = line.x1, y1 = line.y1, x2 = line.x2, y2 = line.y2;
  int status = -1;
  wepGeo::Cirxp(c.cx, c.cy, c.r, c.startDeg, c.endDeg, x1, y1, x2, y2, kCrossingTolerance, status);
  return status < 0 ? -1 : Nearer(x1, y1, x2, y2, rx, ry, x, y);
}

gePolygon2d PolygonOf(int count, const double* x, const double* y) {
  return count > 0 && x != nullptr && y != nullptr ? gePolygon2d(count, x, y) : gePolygon2d();
}

}  // namespace

int IntersectLineOrArc(const MemberLine& line1, const MemberLine& line2, float& x, float& y, float rx, float ry) {
  if (line1.isArc && line2.isArc) return TwoArcs(line1, line2, x, y, rx, ry);
  if (line1.isArc) return ArcAndLine(line1, line2, x, y, rx, ry);
  if (line2.isArc) return ArcAndLine(line2, line1, x, y, rx, ry);
  const float a[4] = {line1.x1, line1.y1, line1.x2, line1.y2};
  const float b[4] = {line2.x1, line2.y1, line2.x2, line2.y2};
  int32_t codeA = 0, codeB = 0;
  float cx = x, cy = y;
  LineLineIntersect(a, b, cx, cy, codeA, codeB, kCrossingTolerance);
  if (codeA == kvq::services::kCrossingParallel) return -1;
  x = cx, y = cy;
  return 1;
}

std::vector<kvq::services::PlanRing> PolygonBooleanRings(int count1, const double* x1, const double* y1, int count2,
                                                        const double* x2, const double* y2, int mode,
                                                        double tolerance) {
  std::vector<kvq::services::PlanRing> out;
  if (mode != kvq::services::kPolygonUnion && mode != kvq::services::kPolygonIntersection) return out;
  const auto op = mode == kvq::services::kPolygonUnion ? geClip::BooleanOp::kUnion : geClip::BooleanOp::kIntersection;
  for (const auto& ring : geClip::BooleanRings(op, PolygonOf(count1, x1, y1), PolygonOf(count2, x2, y2), tolerance)) {
    kvq::services::PlanRing& plain = out.emplace_back();
    for (const gePoint2d& p : ring) {
      plain.x.push_back(p.x);
      plain.y.push_back(p.y);
    }
  }
  return out;
}

bool PolygonBoolean(int count1, const double* x1, const double* y1, int count2, const double* x2, const double* y2,
                    int& polygonCount, int* ends, int endCapacity, double* outX, double* outY, int pointCapacity,
                    int mode, double tolerance) {
  polygonCount = 0;
  if (mode != kvq::services::kPolygonUnion && mode != kvq::services::kPolygonIntersection) return false;
  const std::vector<kvq::services::PlanRing> rings =
      PolygonBooleanRings(count1, x1, y1, count2, x2, y2, mode, tolerance);
  std::size_t points = 0;
  for (const auto& ring : rings) points += ring.x.size();
  if (rings.size() > static_cast<std::size_t>(std::max(endCapacity, 0)) ||
      points > static_cast<std::size_t>(std::max(pointCapacity, 0)))
    return false;
  int at = 0;
  for (const auto& ring : rings) {
    std::copy(ring.x.begin(), ring.x.end(), outX + at);
    std::copy(ring.y.begin(), ring.y.end(), outY + at);
    at += static_cast<int>(ring.x.size());
    ends[polygonCount++] = at;
  }
  return true;
}
