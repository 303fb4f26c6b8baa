#pragma once
// The pictures of single line loads along a member of the 3D line diagram: an arrow for a
// concentrated load and a row of ordinates joined at their tips for one piece of a distributed
// load, with the values written at the tips. They draw on the current layer.
#include "geometry/GeArc.h"
#include "geometry/GeVector.h"

#include <optional>

namespace kvq::diagrams {

// A member's local axes: along it, and the two across it that loads act along.
struct LoadAxes {
  geVector3d along;
  geVector3d second;
  geVector3d third;
};

// The local axis a load acts along.
enum LoadAxis : int { kLoadAlongSecond = 2, kLoadAlongThird = 3 };

// The path of a member, or of a piece of it, from start to end: straight, or a plan arc about the
// centre whose height changes evenly from the start's to the end's.
struct MemberPath {
  gePoint3d start;
  gePoint3d end;
  std::optional<gePoint2d> centre;

  double Length() const;
  gePoint3d PointAt(double t) const;
  // The part of the path from fraction t0 to fraction t1.
  MemberPath Between(double t0, double t1) const;
};

// Model units a load symbol stands out per unit of load value.
inline constexpr double kLoadScale = 35.0;

// An arrow of length 35·|value| from the point along the axis with a 50 long barb at its head (at
// the tip for a positive value, at the point for a negative one) and the value written at the tip
// when it exceeds 0.001 in magnitude. A value of 0 has no direction: nothing is drawn and false
// is answered.
bool DrawLoadArrow(const gePoint3d& at, const LoadAxes& axes, double value, LoadAxis axis);

// A piece of a distributed load from startValue at the start of the piece to endValue at its end:
// ordinates about every 400 along the piece on the positive side of the axis, their tips joined,
// the values written at the first and last tips when they exceed 0.001 in magnitude.
void DrawLoadSegment(const MemberPath& piece, const LoadAxes& axes, double startValue, double endValue, LoadAxis axis);

}  // namespace kvq::diagrams
