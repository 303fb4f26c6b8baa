#pragma once
// Circular arcs in the plane.
//
// An arc is built from a start point, an end point and a centre, with a sense:
//  - kMinorArc (0, what the callers pass): the shorter of the two arcs from start to end about the
//    centre, so that the arc does not depend on which end is given first; an arc of exactly half a
//    circle runs counter-clockwise;
//  - kCounterClockwise (1) and kClockwise (-1): the arc swept in that sense from start to end.
// The radius is the start point's distance from the centre; the end point gives only the end angle.
// Parameters run from 0 at the start to 1 at the end.
#include "geometry/GeVector.h"

class geArc2d {
 public:
  enum Sense { kClockwise = -1, kMinorArc = 0, kCounterClockwise = 1 };

  geArc2d() = default;
  geArc2d(const gePoint2d& start, const gePoint2d& end, const gePoint2d& centre, int sense = kMinorArc) {
    SetC2P(centre, start, end, sense);
  }

  void SetC2P(const gePoint2d& centre, const gePoint2d& start, const gePoint2d& end, int sense = kMinorArc);
  // Arc of the given radius through both points; a positive radius puts the centre on the left of
  // the chord from start to end, a negative one on its right. False when the chord is longer than
  // the diameter (the arc is then left as it was).
  bool SetR2P(const gePoint2d& start, const gePoint2d& end, double radius, int sense = kMinorArc);

  const gePoint2d& Centre() const { return centre_; }
  double Radius() const { return radius_; }
  double StartAngle() const { return startAngle_; }
  // Signed sweep in radians: positive counter-clockwise.
  double Sweep() const { return sweep_; }
  gePoint2d StartPoint() const { return PointAt(0.0); }
  gePoint2d EndPoint() const { return PointAt(1.0); }
  double Length() const;
  gePoint2d PointAt(double t) const;
  // Foot on the circle, signed distance (positive outside the circle) and parameter along the
  // arc; a point beyond the arc gets the parameter of the nearer end's side (below 0 or above 1).
  gePoint2d GetPerpFoot(const gePoint2d& p, double& distance, double& param) const;
  // True when the point lies on the arc within tol.point.
  bool PtOn(const gePoint2d& p, double& param, const xTol& tol = kTolDefault) const;
  // Parameter of a direction angle (radians) along the arc, chosen as in GetPerpFoot.
  double ParamOfAngle(double angle) const;
  // True when the two arcs lie on one circle (centres and radii within tol.point) and share a
  // stretch longer than tol.point, measured along this arc; the sense of either arc does not matter.
  bool IsOverlapToArc(const geArc2d& other, const xTol& tol = kTolDefault) const;

 private:
  gePoint2d centre_;
  double radius_ = 0.0;
  double startAngle_ = 0.0;
  double sweep_ = 0.0;
};
