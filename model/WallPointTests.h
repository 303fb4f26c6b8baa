#pragma once
// Whether a point lies on a grid line, straight or arc: how nodes inserted on a line are recognised.
// Two families share one rule and differ in their tolerance: the walls' tests (51 mm, double
// precision) and the grid-line tests of the meshing and transfer-beam steps (50 mm, single
// precision with the angle compared in double).
#include "model/Point3f.h"

#include <algorithm>

class CPDataSS;
class CPWG;

// The box about the ends of a straight line widened each way by a reach, in the arithmetic of
// Real: a point outside it lies farther than the reach from the line. (A coordinate that is not a
// number is never outside.)
template <class Real>
class LineReachBox {
 public:
  LineReachBox() = default;
  LineReachBox(const Point3f& a, const Point3f& b, Real reach)
      : low_{std::min(Real(a.x), Real(b.x)) - reach, std::min(Real(a.y), Real(b.y)) - reach,
             std::min(Real(a.z), Real(b.z)) - reach},
        high_{std::max(Real(a.x), Real(b.x)) + reach, std::max(Real(a.y), Real(b.y)) + reach,
              std::max(Real(a.z), Real(b.z)) + reach} {}

  bool Excludes(const Point3f& p) const {
    return Real(p.x) < low_.x || Real(p.x) > high_.x || Real(p.y) < low_.y || Real(p.y) > high_.y ||
           Real(p.z) < low_.z || Real(p.z) > high_.z;
  }

 private:
  struct Corner {
    Real x, y, z;
  };
  Corner low_{}, high_{};
};

// The distance within which the walls' tests take a point to lie on a line (mm).
inline constexpr double kWallLineTolerance = 51.0;

// The box outside which IsPointOnWallSegment accepts no point of the segment ab (twice the
// tolerance each way: see the rule): a walk testing many points against one segment makes it once
// and tests only the points inside.
inline LineReachBox<double> WallSegmentReach(const Point3f& a, const Point3f& b) {
  return LineReachBox<double>(a, b, 2 * kWallLineTolerance);
}

// True when p lies between a and b (not within 51 of either end, at an angle of at least 65° seen
// from p) and less than 51 from the line ab. False when a and b are within 51 of each other.
bool IsPointOnWallSegment(const Point3f& p, const Point3f& a, const Point3f& b);

// True when p lies at the centre's height and on the arc's radius (each within 51), away from both
// ends, and angularly between a and b about the centre. False for an arc shorter than 51.
bool IsPointOnWallArc(const Point3f& p, const Point3f& a, const Point3f& b, const Point3f& centre);

// The wall rule for a grid line whose ends stand at a and b: the arc rule about *centre when centre
// is given, else the segment rule.
bool IsPointOnWallLine(const Point3f& p, const Point3f& a, const Point3f& b, const Point3f* centre);
// The centre a wall's arc grid line is tested about: its centre node's own position, the origin for
// a centre missing from the store.
Point3f WallArcCentre(const CPDataSS& store, const CPWG& line);

// The same rules with 50 mm: an end clearance of exactly 50 passes, the distance to the line must be
// below 50, the level and radius may differ by exactly 50.
bool IsPointOnLineSeg3d(const Point3f& p, const Point3f& a, const Point3f& b);
bool IsPointOnArcSeg(const Point3f& p, const Point3f& start, const Point3f& end, const Point3f& centre);
