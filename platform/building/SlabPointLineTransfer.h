#pragma once
// The floor-load transfer of a room's slab point and line loads: each goes to the carried edge
// nearest to it (among those that take a share of the room's surface load, so that a one-way slab
// hands them to its long sides), as a point load at the point's projection onto the edge's grid
// line, or a line load over the projection of the line. That is where a convex room's tributary
// areas send a load standing at that point.
#include "building/BuildingModel.h"
#include "building/LoadLibraryModel.h"
#include "building/TributaryAreas.h"

#include <cstdint>
#include <vector>

namespace kvqhost {

// A grid line that carries a share of a room: its carrier and its joints i and j.
struct CarriedGrid {
  std::int32_t member = 0;
  PlanPoint i, j;
};

// A load handed to a member: its load case, the host record (N, N/m, mm from the grid's joint i)
// and its resultant, kN.
struct HandedSlabLoad {
  std::int32_t member = 0;
  std::int32_t loadCase = 0;
  TransferredRecord record{};
  double kilonewtons = 0;
};

// Hands a slab point load (value kN at the footprint's centre) to the nearest of grids; appends to
// out. Nothing when grids is empty.
void HandSlabPointLoad(const SlabLoad& load, float room, const std::vector<CarriedGrid>& grids,
                       std::vector<HandedSlabLoad>& out);
// Hands a slab line load (value kN/m along the footprint's first side, the line at the middle of
// a four-point footprint) to the nearest of grids, piece by piece; appends to out.
void HandSlabLineLoad(const SlabLoad& load, float room, const std::vector<CarriedGrid>& grids,
                      std::vector<HandedSlabLoad>& out);

// The total of a slab point load (kN) and of a line load (value × the footprint's first side).
double SlabPointLoadTotal(const SlabLoad& load);
double SlabLineLoadTotal(const SlabLoad& load);

}  // namespace kvqhost
