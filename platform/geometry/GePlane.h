#pragma once
// A plane in space with its own right-handed frame (origin, x and y in the plane, z normal).
#include "geometry/GeVector.h"

class gePlane3d {
 public:
  gePlane3d() = default;
  // Origin at p0, x axis towards p1, the plane through p2 with y on p2's side. A degenerate
  // triple leaves the global frame moved to p0.
  gePlane3d(const gePoint3d& p0, const gePoint3d& p1, const gePoint3d& p2);
  // Origin and two directions: x along xDir, y in the plane of xDir and yDir.
  static gePlane3d FromAxes(const gePoint3d& origin, const geVector3d& xDir, const geVector3d& yDir);

  const gePoint3d& Origin() const { return origin_; }
  const geVector3d& XAxis() const { return x_; }
  const geVector3d& YAxis() const { return y_; }
  const geVector3d& Normal() const { return z_; }

  // World point to plane coordinates (u, v, height above the plane).
  gePoint3d Pt2UCS(const gePoint3d& world) const;
  // Plane coordinates to the world point.
  gePoint3d Pt2WCS(const gePoint3d& local) const;
  bool PointInPlane(const gePoint3d& p, const xTol& tol = kTolDefault) const;
  bool IsParallelTo(const gePlane3d& other, const xTol& tol = kTolDefault) const;

 private:
  void SetAxes(const geVector3d& xDir, const geVector3d& yDir);

  gePoint3d origin_;
  geVector3d x_{1, 0, 0};
  geVector3d y_{0, 1, 0};
  geVector3d z_{0, 0, 1};
};
