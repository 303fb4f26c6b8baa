#pragma once
// Floor-wide deletes and resets of definitions, and the walks that run them on every standard floor.
#include <functional>
#include <vector>

// Deletes every definition of the current floor: beams, columns, braces (with their links), walls,
// nodes and slabs.
void DeleteFloorDefs();
// Deletes the slab definitions of every slab of the current floor (rooms and mid slabs).
void DeleteFloorSlabDefs();
// Runs the routine on every standard floor, each made current in turn, with progress; the floor
// current before is current again afterwards.
void ForEachStdFloor(const std::function<void()>& routine);

// Resets of the current floor's beams, walls, columns and braces to the default of one definition:
// civil air-defence marks (room slabs too), importance factors, performance design types and
// performance levels.
void ResetAdFlags();
void ResetImportanceFactors();
void ResetPerformanceTypes();
void ResetPerformanceLevels();

// Unlocks every layer of the drawing for picking again.
void ResetLayerProperty2();

namespace kvq::specdef {

// Runs the routine on the given standard floors, ascending and each once, made current in turn, with
// the progress of a delete; the floor current before is current again afterwards.
void ForEachStdFloorOf(const std::vector<int>& floors, const std::function<void()>& routine);

}  // namespace kvq::specdef
