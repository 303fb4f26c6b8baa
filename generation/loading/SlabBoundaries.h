#pragma once
// The boundaries of a floor's slabs (rooms, then mid slabs): per slab the members that carry its
// edges, grid lines made for edges that no member follows, and the members lying inside it.
#include "generation/loading/LoadingState.h"

#include <cstdint>
#include <map>
#include <vector>

class CPProcSS;

namespace kvq::gen {

// One list per slab (index = slab number - 1), in the order of the slab's edges. An item is a host
// beam number (positive), a host wall number negated, a grid-line id made here (above 1,000,000), or
// 0 for an edge that no member carries.
using SlabBoundaryLists = std::vector<std::vector<int32_t>>;
// Slab number → members inside it: host beam numbers, or host wall numbers negated.
using SlabInnerMembers = std::multimap<int32_t, int32_t>;

// The grid-line id of the element the loader made from a boundary or inner item; 0 when none.
int32_t SlabItemLine(const FloorLoading& floor, int32_t item);

// The grid numbers of a slab's edges: a room's edges, or the grid lines of a mid slab's members.
// They replace the list's entries; a caller that keeps the list from slab to slab reuses its room.
void SlabEdgeGrids(int32_t slab, std::vector<int32_t>& grids);

}  // namespace kvq::gen

// For the floor the loader has current, after its beams and walls.
void BuildSlabBoundaries(CPProcSS& pipeline, kvq::gen::StructureLoading& run, kvq::gen::SlabBoundaryLists& boundaries,
                         kvq::gen::SlabInnerMembers& inner);
