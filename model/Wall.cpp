/*
 * Derives a wall's plan length, local axes, top slope and opening points from its four corner
 * nodes. Heights and slope are measured on the nodes' own positions, the axes and PlanLength on
 * the adjusted ones, and the opening points on whichever the caller picks. The members look the
 * positions up and leave the rules for height, slope and length to shared functions, so callers
 * that already hold the corners get the same results. An arc centre node other than 0 switches
 * lengths and opening points from the straight line to the arc.
 */
#include "model/Wall.h"

#include "geometry/GeArc.h"
#include "model/PlanGeometry.h"
#include "model/PlateStoreAccess.h"

#include <algorithm>
#include <cmath>

using namespace kvq::model;

namespace {

// Plan length between two positions: along the arc about the centre when there is one.
float PlanLengthBetween(const Point3f& a, const Point3f& b, const Point3f* centre) {
  if (centre != nullptr) return ArcLength2d(a.x, a.y, b.x, b.y, centre->x, centre->y);
  return HypotPlanDistance(a, b);
}

// The own positions of the wall's four corner nodes.
WallCornerPoints OwnCorners(const CPWA& wall) {
  WallCornerPoints own;
  for (std::size_t k = 0; k < own.size(); ++k) own[k] = Own(wall.corners[k]);
  return own;
}

}  // namespace

CString& CPWA::Describe(CString& text) const {
  text = DescribeBetween(*this, Adjusted(corners[kTopI]), Adjusted(corners[kTopJ]));
  return text;
}

int32_t CPWA::LowestCorner() const { return corners[kBottomI]; }

void CPWA::LocalAxes(Axis3f& x, Axis3f& y, Axis3f& normal, float& deviation) const {
  const Point3f topI = Adjusted(corners[kTopI]);
  const Point3f topJ = Adjusted(corners[kTopJ]);
  // z is left out so that the x axis stays level even under an inclined top. A wall running along
  // +x gets the normal (0, −1, 0).
  const Point3f along = Normalized({topJ.x - topI.x, topJ.y - topI.y, 0.0f});
  Point3f up{0.0f, 0.0f, 1.0f};
  Point3f across = Normalized(Cross(along, up));
  if (HasOffset()) {
    // The edge from bottom-i to top-i gives the lean but need not be square to the wall line. The
    // normal is therefore taken from it first, and up is then rebuilt square to both.
    up = Normalized(topI - Adjusted(corners[kBottomI]));
    across = Normalized(Cross(along, up));
    up = Normalized(Cross(across, along));
  }
  x = {along.x, along.y, along.z};
  y = {up.x, up.y, up.z};
  normal = {across.x, across.y, across.z};
  deviation = 0.0f;
}

bool CPWA::IsTopInclined() const {
  const WallCornerPoints own = OwnCorners(*this);
  return IsWallTopInclined(own, WallHeightSpanOf(own));
}

bool CPWA::IsTopInclinedWithin(float heightSpan) const { return IsWallTopInclined(OwnCorners(*this), heightSpan); }

float CPWA::PlanLength() const { return PlanLengthAbout(ArcCentreNode()); }

float CPWA::PlanLengthAbout(int32_t centreNode) const {
  const Point3f centre = Adjusted(centreNode);
  WallCornerPoints adjusted{};
  adjusted[kTopI] = Adjusted(corners[kTopI]);
  adjusted[kTopJ] = Adjusted(corners[kTopJ]);
  // The centre counts only with a node behind it; null selects the straight length.
  return WallPlanLength(adjusted, centreNode ? &centre : nullptr);
}

float CPWA::UnadjustedPlanLength() const {
  const int32_t centreNode = ArcCentreNode();
  const Point3f centre = Own(centreNode);
  return PlanLengthBetween(Own(corners[kTopI]), Own(corners[kTopJ]), centreNode ? &centre : nullptr);
}

void CPWA::OpeningPlanPoints(float& x1, float& y1, float& x2, float& y2, int32_t adjusted) const {
  const Point3f p = adjusted ? Adjusted(corners[kTopI]) : Own(corners[kTopI]);
  const Point3f q = adjusted ? Adjusted(corners[kTopJ]) : Own(corners[kTopJ]);
  const float length = adjusted ? PlanLength() : UnadjustedPlanLength();
  // A wall of no length has its opening at top-i.
  const float near = length > 0.0f ? openingStart / length : 0.0f;
  // Both edges are fractions of the wall length: an opening 900 wide that starts at 1500 on a 6000
  // wall lies between 0.25 and 0.4.
  const float far = length > 0.0f ? (openingStart + openingWidth) / length : 0.0f;
  if (const int32_t centreNode = ArcCentreNode()) {
    const Point3f c = Own(centreNode);
    const geArc2d arc(gePoint2d(p.x, p.y), gePoint2d(q.x, q.y), gePoint2d(c.x, c.y));
    const gePoint2d first = arc.PointAt(near);
    const gePoint2d second = arc.PointAt(far);
    x1 = static_cast<float>(first.x);
    y1 = static_cast<float>(first.y);
    x2 = static_cast<float>(second.x);
    y2 = static_cast<float>(second.y);
    return;
  }
  x1 = p.x + (q.x - p.x) * near;
  y1 = p.y + (q.y - p.y) * near;
  x2 = p.x + (q.x - p.x) * far;
  y2 = p.y + (q.y - p.y) * far;
}

float WallHeightSpan(const CPWA& wall) { return WallHeightSpanOf(OwnCorners(wall)); }

namespace kvq::model {

float WallHeightSpanOf(const WallCornerPoints& own) {
  const float heightI = own[kTopI].z - own[kBottomI].z;
  const float heightJ = own[kTopJ].z - own[kBottomJ].z;
  // Taking the larger end keeps the height of a wall that has none at its other end.
  return std::max(heightI, heightJ);
}

bool IsWallTopInclined(const WallCornerPoints& own, float heightSpan) {
  const float difference = std::fabs(own[kTopI].z - own[kTopJ].z);
  // Below a span of 500 the relative limit is the tighter one: a 300 high wall counts as inclined
  // above 120, a 3000 high one above 200.
  return difference > 200.0f || difference > 0.4f * heightSpan;
}

float WallPlanLength(const WallCornerPoints& adjusted, const Point3f* centre) {
  return PlanLengthBetween(adjusted[kTopI], adjusted[kTopJ], centre);
}

}  // namespace kvq::model
