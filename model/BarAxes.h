#pragma once
// Local axes of inclined bars (beams and braces): axis 1 along the bar, the second axis up for a
// level bar, the third horizontal, then both turned about the bar by the section angle.
#include "model/Member.h"

namespace kvq::model {

struct BarAxes {
  Axis3f x{};
  Axis3f second{};
  Axis3f third{};
};

Axis3f Cross(const Axis3f& a, const Axis3f& b);
// The unit vector along v; a zero vector stays zero.
Axis3f Normalized(const Axis3f& v);

// Axes of a bar from start to end before any turning: x the unit vector along it; a level bar
// (height difference below 50 mm) has second = (0, 0, 1) and third = x × second; any other has
// third the horizontal unit vector across its plan direction (zero for a vertical bar) and
// second = third × x.
BarAxes InclinedBarAxes(const Point3f& start, const Point3f& end);
// Turns third and second about x by the section angle (degrees) when it exceeds 1 in magnitude.
void TurnBySectionAngle(BarAxes& axes, float angleDegrees);
// Whether a bar counts as level: ends less than 50 mm apart in height.
bool IsLevelBar(const Point3f& start, const Point3f& end);

}  // namespace kvq::model
