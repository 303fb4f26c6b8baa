// Lengths of a grid line between the positions of its end nodes in the current store.
#include "model/Bar.h"
#include "model/GridLine.h"
#include "model/PlanGeometry.h"

#include <cmath>

namespace {
float LengthBetween(const Point3f& i, const Point3f& j, const Point3f* centre, int planOnly) {
  // An arc is measured in plan whatever planOnly says; heights do not enter.
  if (centre != nullptr) return ArcLength2d(i.x, i.y, j.x, j.y, centre->x, centre->y);
  // For offsets 3000, 4000 and 12000 the plan length is 5000 and the spatial one 13000.
  const float dx = j.x - i.x, dy = j.y - i.y, dz = planOnly ? 0.0f : j.z - i.z;
  return std::sqrt(dx * dx + dy * dy + dz * dz);
}
}  // namespace

float CPWG::Length(int planOnly) const {
  const Point3f centre = AdjustedNodePosition(arcCentre);
  // The centre is fetched even for a straight line, but only IsArc lets it count; null selects the
  // straight distance.
  return LengthBetween(AdjustedNodePosition(nodeI), AdjustedNodePosition(nodeJ), IsArc() ? &centre : nullptr,
                       planOnly);
}

float CPWG::UnadjustedLength(int planOnly) const {
  const Point3f centre = OwnNodePosition(arcCentre);
  return LengthBetween(OwnNodePosition(nodeI), OwnNodePosition(nodeJ), IsArc() ? &centre : nullptr, planOnly);
}
