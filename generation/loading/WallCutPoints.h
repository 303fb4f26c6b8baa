#pragma once
// Where a cut across a wall meets its top and bottom lines. A straight line is cut at a share of its
// length, an arc at the same share of its (minor) arc about its centre; the bottom line is cut
// across from the top's cut, square to a straight wall and radially on an arc, so that a wall whose
// bottom was moved off its grid line (side offset, end extensions) is cut along that offset line.
#include "model/Point3f.h"

namespace kvq::gen {

// A cut point, mm.
struct CutPoint {
  double x = 0.0;
  double y = 0.0;
  double z = 0.0;
};

// The point at `share` (0 at a, 1 at b) of the line from a to b: on the minor arc about `centre`
// when one is given (angle, radius and height taken linearly from a), else on the straight line.
CutPoint PointAlong(const Point3f& a, const Point3f& b, const Point3f* centre, double share);

// The share of the line from a to b (an arc about `centre` when given) at the point across from
// `top`: the foot of the plan perpendicular from it onto a straight line, the point at its plan
// angle about the centre on an arc; clamped to [0, 1].
double ShareAcross(const Point3f& a, const Point3f& b, const Point3f* centre, const CutPoint& top);

}  // namespace kvq::gen
