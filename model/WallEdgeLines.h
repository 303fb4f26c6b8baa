#pragma once
// The grid lines along all four edges of a wall, for a pass that needs every edge of many walls.
#include "model/Wall.h"

#include <array>
#include <cstdint>
#include <vector>

// The lines of each edge by edge code (top, bottom, side i, side j), each list as
// CPWA::EdgeGridLines gives it; the boundary is looked up and walked once for the four.
void EachEdgeGridLines(const CPWA& wall, std::array<std::vector<int32_t>, 4>& lines);
