#pragma once
// Tests on points of a wall or slab plane (integer mm coordinates): the normal of a wall panel's
// points and whether three slab points make a triangle at all.
#include "export/abaqus/model/VectorGeometry.h"

#include <array>
#include <span>

namespace kvq::abaqus {

// The unit normal of the plane through the points, from the highest point H, the lowest B and the
// first point P that makes a triangle B, H, P of area above 1e-5: (P - B) × (H - B). (0, 0, 1)
// when no point does (points on one line, or no points).
Vec3 PlaneNormalOfPoints(std::span<const std::array<int, 3>> points);

// True when the three points lie within about 5 mm of one line: the sum of two sides exceeds the
// third by less than 5.
bool IsDegenerateTriangle(int x1, int y1, int x2, int y2, int x3, int y3);

}  // namespace kvq::abaqus
