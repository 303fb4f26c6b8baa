#pragma once
// The grid lines and nodes along several edges of a wall, for a pass that needs more than one edge
// of many walls.
#include "model/Wall.h"

#include <array>
#include <cstdint>
#include <span>
#include <vector>

// The lines of each edge by edge code (top, bottom, side i, side j), each list as
// CPWA::EdgeGridLines gives it; the boundary is looked up and walked once for the four.
void EachEdgeGridLines(const CPWA& wall, std::array<std::vector<int32_t>, 4>& lines);

// The nodes on each edge asked for, each list as CPWA::EdgeNodes gives it; the boundary is looked up
// and walked once, and each mesh node's position read once, for all of them.
void CollectMeshEdgeNodes(const CPWA& wall, std::span<const kvq::model::WallEdgeRequest> requests);

// Appends, in boundary order, the wall's boundary grid lines that run along any of its edges: the
// lines of the four edges together, a line along two edges once.
void AnyEdgeGridLines(const CPWA& wall, std::vector<int32_t>& lines);

// Whether any of the store's grid lines is an arc: when none is, CPWA::ArcCentreNode answers 0 for
// every wall of the store, and a pass over many walls need not walk their boundaries for it.
bool AnyArcGridLine(const CPDataSS* store);
