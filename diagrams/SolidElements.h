#pragma once
// The solid elements of a split member as the 3D line diagram extrudes them: each element's two
// faces at the stored positions of their nodes (never the adjusted ones), and a face's points in
// the coordinates of a profile plane.
#include "geometry/GePlane.h"
#include "geometry/GeVector.h"
#include "model/Point3f.h"

#include <cstdint>
#include <vector>

class CPDataSS;
class CPSupSolid;

namespace kvq::diagrams {

// The extrusion style of solid elements.
inline constexpr int kSolidElementStyle = 30;

struct SolidElementFaces {
  Point3f first;                // the first node of the bottom face
  Point3f firstTop;             // the first node of the top face
  std::vector<Point3f> bottom;  // the bottom face's nodes that are set, in order
  std::vector<Point3f> top;     // the same of the top face
};

// Every element of the record in order; an element naming a node the store does not hold is
// logged (with the member's number) and left out.
std::vector<SolidElementFaces> SolidElementsOf(const CPDataSS& store, const CPSupSolid& solid, int32_t member);

// The points in the plane's coordinates (first and second axis).
std::vector<gePoint2d> InPlane(const gePlane3d& plane, const std::vector<Point3f>& points);

// The horizontal plane through the point, axes x and y.
gePlane3d HorizontalPlaneAt(const Point3f& point);

}  // namespace kvq::diagrams
