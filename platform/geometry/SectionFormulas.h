#pragma once
// Closed-form section properties (mm, mm², mm⁴). Sources in docs/geometry.md.
#include "geometry/GePolygon.h"

#include <vector>

namespace geSection {

// Area integrals of a set of rings (outer rings counter-clockwise, holes clockwise).
struct RingProperties {
  double area = 0.0;
  gePoint2d centroid;
  double ixx = 0.0;  // about the centroidal axis parallel to x
  double iyy = 0.0;  // about the centroidal axis parallel to y
  double ixy = 0.0;  // product of inertia about the centroid
};
RingProperties PropertiesOfRings(const std::vector<gePolygon2d>& rings);

// Saint-Venant torsion constant of a solid rectangle (series approximation).
double RectangleTorsion(double b, double h);
// Circle and concentric ring of outer diameter d and inner diameter di.
double CircleArea(double d);
double CircleInertia(double d);
double CircleTorsion(double d);
double RingArea(double d, double di);
double RingInertia(double d, double di);
double RingTorsion(double d, double di);
// Closed single-cell rectangular tube by the Bredt formula on the wall mid-lines: width and height
// outside, thicknesses of the right, top, left and bottom walls.
double BoxTorsion(double b, double h, double tRight, double tTop, double tLeft, double tBottom);
// Saint-Venant's approximation for a solid compact outline: A⁴ / (4π² Ip).
double CompactSolidTorsion(double area, double polarInertia);

// A counter-clockwise ring of n points on a circle of diameter d about the origin (drawing outline).
gePolygon2d CircleRing(double d, int n = 72);
// A counter-clockwise rectangle of width b and height h with its centre at (cx, cy).
gePolygon2d RectangleRing(double b, double h, double cx = 0.0, double cy = 0.0);
// The area PropertiesOfRings gives RectangleRing(b, h), bit for bit (the same sums in the same
// order), without building the ring.
double RectangleRingArea(double b, double h);

}  // namespace geSection
