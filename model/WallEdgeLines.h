#pragma once
// The grid lines along all four edges of a wall, for a pass that needs every edge of many walls.
#include "model/Wall.h"

#include <array>
#include <cstdint>
#include <vector>

// The lines of each edge by edge code (top, bottom, side i, side j), each list as
// CPWA::EdgeGridLines gives it; the boundary is looked up and walked once for the four.
void EachEdgeGridLines(const CPWA& wall, std::array<std::vector<int32_t>, 4>& lines);

// Appends, in boundary order, the wall's boundary grid lines that run along any of its edges: the
// lines of the four edges together, a line along two edges once.
void AnyEdgeGridLines(const CPWA& wall, std::vector<int32_t>& lines);
