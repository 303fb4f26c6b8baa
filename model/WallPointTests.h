#pragma once
// Whether a point lies on a wall's grid line, straight or arc, within 51 mm: how nodes inserted on a
// wall's edges are recognised.
#include "model/Point3f.h"

// True when p lies between a and b (not within 51 of either end, at an angle of at least 65° seen
// from p) and less than 51 from the line ab. False when a and b are within 51 of each other.
bool IsPointOnWallSegment(const Point3f& p, const Point3f& a, const Point3f& b);

// True when p lies at the centre's height and on the arc's radius (each within 51), away from both
// ends, and angularly between a and b about the centre. False for an arc shorter than 51.
bool IsPointOnWallArc(const Point3f& p, const Point3f& a, const Point3f& b, const Point3f& centre);
