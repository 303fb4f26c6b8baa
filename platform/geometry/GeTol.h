#pragma once
// Tolerances and angle units of the plane-geometry kit.

// A pair of tolerances: a distance (mm) for points and a dimensionless one for directions
// (radians, or sines of small angles).
struct xTol {
  double point = 1e-3;
  double direction = 1e-6;

  constexpr xTol() = default;
  constexpr xTol(double pointTol, double directionTol) : point(pointTol), direction(directionTol) {}

  static constexpr xTol TolDefault() { return xTol(1e-3, 1e-6); }
  // The tolerance of engineering checks on building geometry: 0.5 mm for points (within the host
  // kit's 0.1 to 1 mm), 1e-4 for directions.
  static const xTol kTolEngineer;
};

inline constexpr xTol xTol::kTolEngineer{0.5, 1e-4};

// The kit's default tolerance: 0.001 mm for points, 1e-6 for directions.
inline constexpr xTol kTolDefault = xTol::TolDefault();

// Angles are carried in radians; DEGREE is the number of degrees per radian.
struct xAngle {
  static constexpr double PI = 3.14159265358979323846;
  static constexpr double DEGREE = 180.0 / PI;

  double radians = 0.0;

  constexpr xAngle() = default;
  constexpr explicit xAngle(double rad) : radians(rad) {}

  static constexpr double Deg2Rad(double degrees) { return degrees / DEGREE; }
  static constexpr double Rad2Deg(double rad) { return rad * DEGREE; }
  constexpr double ToDeg() const { return radians * DEGREE; }
  constexpr xAngle operator-(const xAngle& other) const { return xAngle(radians - other.radians); }
  constexpr xAngle operator+(const xAngle& other) const { return xAngle(radians + other.radians); }

  // The angle brought into [0, 2π).
  static double Normalize(double rad);
};
