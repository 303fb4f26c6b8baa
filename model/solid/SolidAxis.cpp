/*
 * Locates points along a member's axis as a fraction of its length. Whether centre_ is set decides
 * between arc and straight line in both Length and Foot, so a fraction and the length it is
 * multiplied by refer to the same curve.
 */
#include "model/solid/SolidAxis.h"

#include "geometry/GeArc.h"
#include "model/DataStore.h"

#include <cmath>

namespace kvq::model {

SolidAxis::SolidAxis(const Point3f& start, const Point3f& end, bool planOnly)
    : start_(start), end_(end), planOnly_(planOnly) {}

SolidAxis::SolidAxis(const Point3f& start, const Point3f& end, float cx, float cy)
    : start_(start), end_(end), planOnly_(true), centre_(Centre{cx, cy}) {}

// A centre node number that the store does not hold falls back to the straight 3D line without a
// message.
SolidAxis SolidAxis::About(const Point3f& start, const Point3f& end, int32_t arcCentreNode, const CPDataSS& store) {
  if (arcCentreNode != 0)
    if (const CPJD* centre = store.FindNode(arcCentreNode)) return SolidAxis(start, end, centre->x, centre->y);
  return SolidAxis(start, end);
}

namespace {
geArc2d ArcOf(const Point3f& start, const Point3f& end, double cx, double cy) {
  return geArc2d(gePoint2d(start.x, start.y), gePoint2d(end.x, end.y), gePoint2d(cx, cy));
}
}  // namespace

double SolidAxis::Length() const {
  if (centre_) return ArcOf(start_, end_, centre_->x, centre_->y).Length();
  double dx = double(end_.x) - start_.x, dy = double(end_.y) - start_.y;
  double dz = planOnly_ ? 0.0 : double(end_.z) - start_.z;
  return std::sqrt(dx * dx + dy * dy + dz * dz);
}

double SolidAxis::Foot(const Point3f& p) const {
  if (centre_) {
    geArc2d arc = ArcOf(start_, end_, centre_->x, centre_->y);
    if (arc.Length() <= 0) return 0;
    double distance = 0, param = 0;
    arc.GetPerpFoot(gePoint2d(p.x, p.y), distance, param);
    return param;
  }
  double dx = double(end_.x) - start_.x, dy = double(end_.y) - start_.y;
  double dz = planOnly_ ? 0.0 : double(end_.z) - start_.z;
  double squared = dx * dx + dy * dy + dz * dz;
  if (squared <= 0) return 0;
  // Projects p onto the axis without clamping: on an axis from 0 to 4000 along x, a point at x =
  // 1000 gives 0.25 whatever its y, and one at x = -400 gives -0.1. Callers use such values to
  // recognise points beyond the ends.
  double along =
      (double(p.x) - start_.x) * dx + (double(p.y) - start_.y) * dy + (planOnly_ ? 0.0 : (double(p.z) - start_.z) * dz);
  return along / squared;
}

double SolidAxis::StraightPosition(const Point3f& p) const { return Foot(p) * Length(); }

}  // namespace kvq::model
