#pragma once
// The two equivalent widths of a storey outline: the sides of the rectangle with the outline's area
// and second moments, after turning the outline by the engineer's plan angle.
#include "tower/Tower.h"

// b is the width along x, h the width along y (mm), of the outline turned by -angle degrees (not
// turned when |angle| is at most 1). An outline without area gives 0 for both.
void ComputeStoreyWidths(const kvq::tower::Polygon& points, float angle, float& b, float& h);
