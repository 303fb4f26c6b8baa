#pragma once
// Straight lines (segments with an unbounded carrier line) in the plane and in space.
#include "geometry/GeVector.h"

class geLine2d {
 public:
  geLine2d() = default;
  geLine2d(double x1, double y1, double x2, double y2) : p1_(x1, y1), p2_(x2, y2) {}
  geLine2d(const gePoint2d& p1, const gePoint2d& p2) : p1_(p1), p2_(p2) {}

  double X1() const { return p1_.x; }
  double Y1() const { return p1_.y; }
  double X2() const { return p2_.x; }
  double Y2() const { return p2_.y; }
  const gePoint2d& Point1() const { return p1_; }
  const gePoint2d& Point2() const { return p2_; }
  // Takes the points by value: either may be this line's own point (a reversal passes both).
  void SetCoord(gePoint2d p1, gePoint2d p2) {
    p1_ = p1;
    p2_ = p2;
  }
  void SetCoord(double x1, double y1, double x2, double y2) {
    p1_ = {x1, y1};
    p2_ = {x2, y2};
  }

  double Length() const { return p1_.DistanceTo(p2_); }
  // Direction from the first to the second point, radians in [0, 2π).
  double Direction1() const { return (p2_ - p1_).Direction(); }
  // The point at parameter t (0 at the first point, 1 at the second).
  gePoint2d PointAt(double t) const { return p1_ + (p2_ - p1_) * t; }
  // The part of the line between the parameters from and to (0 at the first point, 1 at the second).
  geLine2d PartOf(double from, double to) const { return geLine2d(PointAt(from), PointAt(to)); }

  // Shifts the line sideways by d: a positive d moves it to the left of its direction.
  void OffsetBy(double d);
  // Turns both points by angle (radians, counter-clockwise) about the centre.
  void RotateBy(double angle, const gePoint2d& centre);

  // Foot of the perpendicular from the point onto the carrier line.
  gePoint2d GetPerpFoot(const gePoint2d& p) const;
  // The same, with the signed distance (positive on the left) and the parameter along the line.
  gePoint2d GetPerpFoot(const gePoint2d& p, double& distance, double& param) const;
  // True when the point lies on the segment within tol.point; param is its parameter along the line.
  bool PtOn(const gePoint2d& p, double& param, const xTol& tol = kTolDefault) const;
  bool IsParallelTo(const geLine2d& other, const xTol& tol = kTolDefault) const;
  // Crossing of the two carrier lines: false when they are parallel (or either has no length,
  // hence no direction).
  // t1 and t2 are the crossing's parameters along this line and along the other.
  bool IntersectWithLine(const geLine2d& other, gePoint2d& crossing, double& t1, double& t2,
                         const xTol& tol = kTolDefault) const;
  // True when the two segments lie on one line within the tolerance and share a stretch longer
  // than tol.point.
  bool IsOverlapTo(const geLine2d& other, const xTol& tol = kTolDefault) const;

 private:
  gePoint2d p1_;
  gePoint2d p2_;
};

class geLine3d {
 public:
  geLine3d() = default;
  geLine3d(const gePoint3d& p1, const gePoint3d& p2) : p1_(p1), p2_(p2) {}

  const gePoint3d& Point1() const { return p1_; }
  const gePoint3d& Point2() const { return p2_; }
  double Length() const { return p1_.DistanceTo(p2_); }
  gePoint3d PointAt(double t) const { return p1_ + geVector3d(p1_, p2_) * t; }
  // Foot of the perpendicular onto the carrier line and its parameter along the line.
  gePoint3d GetPerpFoot(const gePoint3d& p, double& param) const;

 private:
  gePoint3d p1_;
  gePoint3d p2_;
};
