#pragma once
// Points and vectors in the plane and in space (double precision, millimetres).
#include "geometry/GeTol.h"

#include <cstddef>
#include <vector>

struct gePoint2d {
  double x = 0.0;
  double y = 0.0;

  constexpr gePoint2d() = default;
  constexpr gePoint2d(double px, double py) : x(px), y(py) {}

  double X() const { return x; }
  double Y() const { return y; }
  void SetCoord(double px, double py) {
    x = px;
    y = py;
  }
  void SetX(double px) { x = px; }
  void SetY(double py) { y = py; }
  double DistanceTo(const gePoint2d& other) const;
  bool IsEqualTo(const gePoint2d& other, const xTol& tol = kTolDefault) const { return DistanceTo(other) <= tol.point; }
  bool operator==(const gePoint2d&) const = default;
};

struct geVector2d {
  double x = 0.0;
  double y = 0.0;

  constexpr geVector2d() = default;
  constexpr geVector2d(double vx, double vy) : x(vx), y(vy) {}
  geVector2d(const gePoint2d& from, const gePoint2d& to) : x(to.x - from.x), y(to.y - from.y) {}

  void SetCoord(double vx, double vy) {
    x = vx;
    y = vy;
  }
  double Length() const;
  // Scales to length 1; a zero vector stays as it is. Returns false for a zero vector.
  bool Normalize();
  // Direction angle in [0, 2π).
  double Direction() const;
  // Signed angle in (-π, π] that turns this vector onto other (counter-clockwise positive).
  double DirectionTo(const geVector2d& other) const;
  double Dot(const geVector2d& o) const { return x * o.x + y * o.y; }
  double Cross(const geVector2d& o) const { return x * o.y - y * o.x; }
  geVector2d Perpendicular() const { return {-y, x}; }  // turned by +90°
};

inline gePoint2d operator+(const gePoint2d& p, const geVector2d& v) { return {p.x + v.x, p.y + v.y}; }
inline gePoint2d operator-(const gePoint2d& p, const geVector2d& v) { return {p.x - v.x, p.y - v.y}; }
inline geVector2d operator-(const gePoint2d& a, const gePoint2d& b) { return {a.x - b.x, a.y - b.y}; }
inline geVector2d operator*(const geVector2d& v, double s) { return {v.x * s, v.y * s}; }

struct gePoint3d {
  double x = 0.0;
  double y = 0.0;
  double z = 0.0;

  constexpr gePoint3d() = default;
  constexpr gePoint3d(double px, double py, double pz) : x(px), y(py), z(pz) {}
  constexpr explicit gePoint3d(const gePoint2d& p, double pz = 0.0) : x(p.x), y(p.y), z(pz) {}

  void SetCoord(double px, double py, double pz) {
    x = px;
    y = py;
    z = pz;
  }
  double DistanceTo(const gePoint3d& other) const;
  // True when this point lies in the plane of the other three, within tol's point distance; three
  // points on one line span no plane, and any point lies in one with them.
  bool IsInOneAreaWith3P(const gePoint3d& a, const gePoint3d& b, const gePoint3d& c,
                         const xTol& tol = xTol::kTolEngineer) const;
  bool operator==(const gePoint3d&) const = default;
};

struct geVector3d {
  double x = 0.0;
  double y = 0.0;
  double z = 0.0;

  constexpr geVector3d() = default;
  constexpr geVector3d(double vx, double vy, double vz) : x(vx), y(vy), z(vz) {}
  geVector3d(const gePoint3d& from, const gePoint3d& to) : x(to.x - from.x), y(to.y - from.y), z(to.z - from.z) {}

  void SetCoord(double vx, double vy, double vz) {
    x = vx;
    y = vy;
    z = vz;
  }
  double Length() const;
  bool Normalize();
  void Negate() {
    x = -x;
    y = -y;
    z = -z;
  }
  double Dot(const geVector3d& o) const { return x * o.x + y * o.y + z * o.z; }
  geVector3d CrossProduct(const geVector3d& o) const {
    return {y * o.z - z * o.y, z * o.x - x * o.z, x * o.y - y * o.x};
  }
  // Turns the vector by the angle (radians) about the axis through the origin (right-hand rule).
  void RotateBy(double angle, const geVector3d& axis);
};

inline gePoint3d operator+(const gePoint3d& p, const geVector3d& v) { return {p.x + v.x, p.y + v.y, p.z + v.z}; }
inline geVector3d operator*(const geVector3d& v, double s) { return {v.x * s, v.y * s, v.z * s}; }

// A growable list of plane points, as the callers fill and index it.
class gePoint2dArray {
 public:
  gePoint2dArray() = default;
  explicit gePoint2dArray(std::vector<gePoint2d> points) : points_(std::move(points)) {}

  void Add(const gePoint2d& p) { points_.push_back(p); }
  void SetSize(std::size_t n) { points_.resize(n); }
  std::size_t GetSize() const { return points_.size(); }
  std::size_t GetCount() const { return points_.size(); }
  bool IsEmpty() const { return points_.empty(); }
  gePoint2d& operator[](std::size_t i) { return points_[i]; }
  const gePoint2d& operator[](std::size_t i) const { return points_[i]; }
  const std::vector<gePoint2d>& Points() const { return points_; }
  std::vector<gePoint2d>& Points() { return points_; }

 private:
  std::vector<gePoint2d> points_;
};
