// The beam's plan geometry: its end points moved by the eccentricity, the end offsets from its
// nodes, and its local axes.
#include "geometry/WepGeo.h"
#include "model/BarAxes.h"
#include "model/Beam.h"
#include "model/GridLine.h"
#include "model/PlanGeometry.h"
#include "services/GeometryHelpers.h"

#include <cmath>

using namespace kvq::model;

namespace {
constexpr float kDirectionTolerance = 5.0f;
constexpr double kFootTolerance = 0.1;
constexpr double kCrossingTolerance = 0.1;

// The foot of the perpendicular from (px, py) onto the line through p and q.
void FootOnLine(float px, float py, float x1, float y1, float x2, float y2, float& u, float& v) {
  double fu = 0.0, fv = 0.0, parameter = 0.0;
  wepGeo::Linvp(x1, y1, x2, y2, px, py, kFootTolerance, fu, fv, parameter);
  u = static_cast<float>(fu);
  v = static_cast<float>(fv);
}

// Where the radial line from the centre through the node meets the arc: the crossing nearer the
// node (the second when both are as near). False when the line misses the arc.
bool RadialCrossing(const Point3f& centre, double radius, double startDeg, double endDeg, const Point3f& node,
                    double& x, double& y) {
  double x1 = centre.x, y1 = centre.y, x2 = node.x, y2 = node.y;
  int status = -1;
  wepGeo::Cirxp(centre.x, centre.y, radius, startDeg, endDeg, x1, y1, x2, y2, kCrossingTolerance, status);
  if (status == -1) return false;
  const double d1 = std::hypot(x1 - node.x, y1 - node.y);
  const double d2 = std::hypot(x2 - node.x, y2 - node.y);
  x = d1 < d2 ? x1 : x2;
  y = d1 < d2 ? y1 : y2;
  return true;
}
}  // namespace

int32_t CPBE::PlanEndPoints(float& xi, float& yi, float& xj, float& yj, float& cx, float& cy) const {
  if (gridLine == nullptr) return 1;
  const Point3f i = OwnNodePosition(gridLine->nodeI);
  const Point3f j = OwnNodePosition(gridLine->nodeJ);
  xi = i.x, yi = i.y, xj = j.x, yj = j.y;
  const float e = offset3;
  if (gridLine->IsArc()) {
    const Point3f c = OwnNodePosition(gridLine->arcCentre);
    cx = c.x;
    cy = c.y;
    if (std::fabs(e) > 1.0f) ExtendRadially(xi, yi, xj, yj, cx, cy, e);
    return 2;
  }
  if (std::fabs(e) <= 1.0f) return 1;
  // The line is offset in its left-to-right direction, so that the side does not depend on which
  // end the grid line starts at.
  const bool forward = xj > xi + kDirectionTolerance || (xj > xi - kDirectionTolerance && yj > yi);
  if (forward) {
    OffsetLineF(&xi, &yi, &xj, &yj, -e);
  } else {
    OffsetLineF(&xj, &yj, &xi, &yi, -e);
  }
  return 1;
}

void CPBE::ComputeEndZones() {
  if (gridLine == nullptr) return;
  const Point3f nodeI = AdjustedNodePosition(gridLine->nodeI);
  const Point3f nodeJ = AdjustedNodePosition(gridLine->nodeJ);
  const float px = endOffsetI[0], py = endOffsetI[1], qx = endOffsetJ[0], qy = endOffsetJ[1];
  if (!gridLine->IsArc()) {
    float u = 0.0f, v = 0.0f;
    FootOnLine(nodeI.x, nodeI.y, px, py, qx, qy, u, v);
    endOffsetI[0] = u - nodeI.x;
    endOffsetI[1] = v - nodeI.y;
    FootOnLine(nodeJ.x, nodeJ.y, px, py, qx, qy, u, v);
    endOffsetJ[0] = u - nodeJ.x;
    endOffsetJ[1] = v - nodeJ.y;
    return;
  }
  const Point3f centre = OwnNodePosition(gridLine->arcCentre);
  const double radius = std::hypot(px - centre.x, py - centre.y);
  const double startDeg = LineAngleDeg(centre.x, centre.y, px, py);
  const double endDeg = LineAngleDeg(centre.x, centre.y, qx, qy);
  double x = 0.0, y = 0.0;
  if (RadialCrossing(centre, radius, startDeg, endDeg, nodeI, x, y)) {
    endOffsetI[0] = static_cast<float>(x - nodeI.x);
    endOffsetI[1] = static_cast<float>(y - nodeI.y);
  }
  if (RadialCrossing(centre, radius, startDeg, endDeg, nodeJ, x, y)) {
    endOffsetJ[0] = static_cast<float>(x - nodeJ.x);
    endOffsetJ[1] = static_cast<float>(y - nodeJ.y);
  }
}

void CPBE::LocalAxesFromEnds(const Point3f& start, const Point3f& end, Axis3f& x, Axis3f& second, Axis3f& third) const {
  BarAxes axes = InclinedBarAxes(start, end);
  TurnBySectionAngle(axes, angle);
  x = axes.x;
  second = axes.second;
  third = axes.third;
}

void CPBE::GetLocalAxes(Axis3f& x, Axis3f& second, Axis3f& third) const {
  if (gridLine == nullptr) return;
  LocalAxesFromEnds(OwnNodePosition(gridLine->nodeI), OwnNodePosition(gridLine->nodeJ), x, second, third);
}
