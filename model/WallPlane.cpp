// Mapping points between a wall's plane (s along the wall from end i, t up) and 3D.
#include "model/Wall.h"

#include "geometry/GeArc.h"
#include "model/PlanGeometry.h"
#include "model/PlateStoreAccess.h"

#include <cmath>

using namespace kvq::model;

namespace {

Point3f FromAxis(const Axis3f& a) { return {a[0], a[1], a[2]}; }

// Takes x and y only: the heights of the point and the centre play no part in the radius.
float PlanRadius(const Point3f& p, const Point3f& centre) { return HypotPlanDistance(centre, p); }

// Angle of the plan direction from the centre to p, radians.
double PlanAngle(const Point3f& p, const Point3f& centre) {
  return std::atan2(double(p.y) - centre.y, double(p.x) - centre.x);
}

// Signed plan angle (counter-clockwise positive) turning from a to p about the centre, in (-π, π].
double SignedAngle(const Point3f& a, const Point3f& p, const Point3f& centre) {
  // The cross and dot products give the turn directly, so there is no jump where plan angles wrap:
  // from 170° to -170° it yields 20°, where subtracting two PlanAngle results would yield -340°.
  // The unequal radii of a and p scale both products alike and cancel.
  const double ax = double(a.x) - centre.x, ay = double(a.y) - centre.y;
  const double px = double(p.x) - centre.x, py = double(p.y) - centre.y;
  return std::atan2(ax * py - ay * px, ax * px + ay * py);
}

}  // namespace

// Picks one of four mappings, by whether the wall has an offset and whether it is an arc. s0 and
// t0 are the plane coordinates of the origin in the two mappings without offset; the two with
// offset measure from bottom-i and ignore them. Entries of out beyond the shorter span stay as
// they were.
void CPWA::PlanePointsTo3D(float s0, float t0, std::span<const PlanePoint> plane, std::span<Point3f> out) const {
  const size_t count = std::min(plane.size(), out.size());
  const Point3f bottomI = Adjusted(corners[kBottomI]);
  const int32_t centreNode = ArcCentreNode();

  if (HasOffset() && centreNode != 0) {
    const Point3f centre = Own(centreNode);
    const Point3f topI = Adjusted(corners[kTopI]);
    const float radius = PlanRadius(bottomI, centre);
    const float height = topI.z - bottomI.z;
    const float slant = std::sqrt(float(offset) * float(offset) + height * height);
    const double startAngle = PlanAngle(bottomI, centre);
    for (size_t k = 0; k < count; ++k) {
      // t runs up the slope, so it is turned into a fraction before it moves the radius and the
      // height. With offset 300 and height 400 the slant is 500: t = 250 gives 0.5, a radius
      // smaller by 150 and a rise of 200.
      const float up = slant > 0.0f ? plane[k].t / slant : 0.0f;  // fraction of the slant height
      const double angle = startAngle + (radius > 0.0f ? plane[k].s / radius : 0.0f);
      const float r = radius - float(offset) * up;
      out[k] = {static_cast<float>(centre.x + r * std::cos(angle)), static_cast<float>(centre.y + r * std::sin(angle)),
                bottomI.z + height * up};
    }
    return;
  }
  if (HasOffset()) {
    Axis3f x{}, y{}, normal{};
    float deviation = 0.0f;
    LocalAxes(x, y, normal, deviation);
    for (size_t k = 0; k < count; ++k) out[k] = bottomI + FromAxis(x) * plane[k].s + FromAxis(y) * plane[k].t;
    return;
  }

  // The base line runs along the bottom, or along the top when the bottom is one point.
  const bool pointedBottom = corners[kBottomI] == corners[kBottomJ];
  const Point3f baseStart = Adjusted(corners[pointedBottom ? kTopI : kBottomI]);
  const Point3f baseEnd = Adjusted(corners[pointedBottom ? kTopJ : kBottomJ]);
  if (centreNode != 0) {
    const Point3f centre = Adjusted(centreNode);
    const geArc2d arc(gePoint2d(baseStart.x, baseStart.y), gePoint2d(baseEnd.x, baseEnd.y),
                      gePoint2d(centre.x, centre.y));
    const float length = PlanLength();
    for (size_t k = 0; k < count; ++k) {
      // PointAt takes a fraction of the arc, hence the division by the plan length; a wall of no
      // length puts its points at the arc's start.
      const gePoint2d at = arc.PointAt(length > 0.0f ? (plane[k].s - s0) / length : 0.0f);
      out[k] = {static_cast<float>(at.x), static_cast<float>(at.y), bottomI.z + (plane[k].t - t0)};
    }
    return;
  }
  // The zero z keeps s a plan distance and t a vertical height even where the base line slopes.
  const Point3f direction = Normalized({baseEnd.x - baseStart.x, baseEnd.y - baseStart.y, 0.0f});
  for (size_t k = 0; k < count; ++k) {
    const float along = plane[k].s - s0;
    out[k] = {bottomI.x + along * direction.x, bottomI.y + along * direction.y, bottomI.z + (plane[k].t - t0)};
  }
}

// Writes nothing for a wall that is neither shifted nor an arc with an inclined top, so the
// caller's out must already hold usable values.
void CPWA::PointsToPlane(const std::array<Point3f, 4>& points, std::array<PlanePoint, 4>& out) const {
  const Point3f bottomI = Adjusted(corners[kBottomI]);
  const int32_t centreNode = ArcCentreNode();
  const Point3f centre = Own(centreNode);

  if (shifted != 0 && centreNode != 0) {
    const Point3f topI = Adjusted(corners[kTopI]);
    const float height = topI.z - bottomI.z;
    float drift = PlanRadius(bottomI, centre) - PlanRadius(topI, centre);
    // When the i end hardly leans (10 or less), the lean is taken from the j end instead.
    if (std::fabs(drift) <= 10.0f) {
      drift = PlanRadius(Adjusted(corners[kBottomJ]), centre) - PlanRadius(Adjusted(corners[kTopJ]), centre);
    }
    const float slant = std::sqrt(drift * drift + height * height);
    const float radius = PlanRadius(bottomI, centre);
    for (size_t k = 0; k < 4; ++k) {
      out[k].s = static_cast<float>(radius * SignedAngle(bottomI, points[k], centre));
      // Stretches the vertical rise to a distance up the slope: with drift 300 and height 400, a
      // rise of 200 becomes t = 250.
      out[k].t = height != 0.0f ? (points[k].z - bottomI.z) * slant / height : 0.0f;
    }
  } else if (shifted != 0) {
    Axis3f x{}, y{}, normal{};
    float deviation = 0.0f;
    LocalAxes(x, y, normal, deviation);
    for (size_t k = 0; k < 4; ++k) {
      out[k].s = Dot(FromAxis(x), points[k] - bottomI);
      out[k].t = Dot(FromAxis(y), points[k] - bottomI);
    }
  }
  // Not an else: for an arc with an inclined top these values replace those of the shifted branch.
  if (centreNode != 0 && IsTopInclined()) {
    for (size_t k = 0; k < 4; ++k) {
      out[k].s = ArcLength2d(bottomI.x, bottomI.y, points[k].x, points[k].y, centre.x, centre.y);
      out[k].t = points[k].z - bottomI.z;
    }
  }
}

int32_t CPWA::MeshNodeCoords(std::vector<Point3f>& points) const {
  if (!mesh) return 0;
  std::vector<PlanePoint> plane;
  for (const MeshPoint& point : mesh->points) plane.push_back({point.x, point.y});
  // PlanePointsTo3D fills no more than the span holds, so points must have its full size first.
  points.assign(plane.size(), Point3f{});
  PlanePointsTo3D(0.0f, 0.0f, plane, points);
  for (size_t k = 0; k < plane.size(); ++k) {
    // A mesh point tied to a node takes that node's adjusted position over the computed one.
    if (mesh->points[k].nodeId != 0) points[k] = Adjusted(mesh->points[k].nodeId);
  }
  return static_cast<int32_t>(points.size());
}
