#pragma once
// Closed polygons and closed poly-lines in the plane.
#include "geometry/GeArc.h"
#include "geometry/GeLine.h"

#include <vector>

struct geRect2d {
  double minX = 0.0, minY = 0.0, maxX = 0.0, maxY = 0.0;
  double Width() const { return maxX - minX; }
  double Height() const { return maxY - minY; }
};

// A closed polygon: the last point joins the first. Signed areas are positive for
// counter-clockwise polygons (y up).
class gePolygon2d {
 public:
  gePolygon2d() = default;
  explicit gePolygon2d(std::vector<gePoint2d> points) : points_(std::move(points)) {}
  gePolygon2d(int count, const double* x, const double* y);

  const std::vector<gePoint2d>& Points() const { return points_; }
  std::vector<gePoint2d>& Points() { return points_; }
  int GetCount() const { return static_cast<int>(points_.size()); }
  geLine2d EdgeAt(int i) const;

  double SignedArea() const;
  double Area() const;
  bool IsClockwise() const { return SignedArea() < 0.0; }
  gePoint2d BaryCenter() const;
  double BaryCenterX() const { return BaryCenter().x; }
  double BaryCenterY() const { return BaryCenter().y; }
  // Second moments of area about the axes through the centroid parallel to x (Inertia, the
  // integral of y²) and to y (Inertia2, the integral of x²); always positive.
  double Inertia() const;
  double Inertia2() const;
  geRect2d RectBound() const;
  void RotateBy(double angle, const gePoint2d& centre = {});

  // True when the point lies on the boundary within tol.point.
  bool PtOn(const gePoint2d& p, const xTol& tol = kTolDefault) const;
  // True when the point lies inside or on the boundary (within tol.point).
  bool PtIn(const gePoint2d& p, const xTol& tol = kTolDefault) const;
  // Crossings of the segment (resp. arc) with the boundary, in order along it; points closer than
  // tol.point count once. Returns their number.
  int IntersectWithLine(const geLine2d& line, std::vector<gePoint2d>& out, const xTol& tol = kTolDefault) const;
  int IntersectWithArc(const geArc2d& arc, std::vector<gePoint2d>& out, const xTol& tol = kTolDefault) const;

 private:
  std::vector<gePoint2d> points_;
};

// The convex hull of the points, counter-clockwise from the lowest-leftmost point, without repeated
// points or points on its edges (Andrew's monotone chain). Fewer than three distinct points come
// back as they are, sorted by x then y.
gePolygon2d geConvexHull(std::vector<gePoint2d> points);

// A closed poly-line of straight segments (the kit does not carry bulged segments).
class gePolyCurve {
 public:
  gePolyCurve() = default;
  explicit gePolyCurve(std::vector<gePoint2d> points) : points_(std::move(points)) {}
  gePolyCurve(int count, const double* x, const double* y);

  const std::vector<gePoint2d>& Points() const { return points_; }
  int GetCount() const { return static_cast<int>(points_.size()); }
  bool IsClockwise() const;
  double Length() const;
  double SegLength(int i) const;
  // Removes repeated points (closer than tol.point) and points in the middle of a straight run
  // (their turn below tol.direction), the closing pair included.
  void Purge(const xTol& tol = kTolDefault);
  // Moves every segment sideways by d (positive: to the left of the running direction, so that a
  // clockwise curve grows) and joins neighbours at the crossing of their offset lines. Segments
  // that run on in the same direction keep their shared point moved sideways. False for fewer
  // than three points.
  bool OffsetBy(double d, const xTol& tol = kTolDefault);

 private:
  std::vector<gePoint2d> points_;
};
