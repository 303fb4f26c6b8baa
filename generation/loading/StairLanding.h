#pragma once
// The landing between two flights of a stair: its slab, its beams and the short posts that carry
// them down to the stair base.
#include "generation/loading/StairBuildContext.h"

#include <cstdint>

struct StairRecord;

namespace kvq::gen {

// One stair placed in its room on the current floor.
struct StairPlacement {
  const StairRecord* record = nullptr;
  int32_t tower = 0;   // the tower of the room
  int32_t base = 0;    // level of the stair base, mm
  int lowerFloor = 0;  // the floor the stair room stands on, 0 the base
};

// Builds the landing that follows flight `flightIndex` (from 0) whose corners are given, at the
// flight's upper level; returns the landing's corner Q0 on the flight's edge, where the flight ends.
StairPoint BuildLanding(StairBuildContext& context, const StairPlacement& stair, int flightIndex,
                        const FlightCorners& corners);

}  // namespace kvq::gen
