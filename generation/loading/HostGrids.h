#pragma once
// Grid lines of the host's current floor as the chain builders see them: the record by number,
// whether it lies on an arc axis, its plan direction, and whether two run in line.
#include "building/HostRecords.h"

#include <array>
#include <cstdint>

namespace kvq::gen {

// The grid line numbered `grid` on the current floor; null when there is none.
const kvqhost::HostGrid* GridRecord(int32_t grid);
bool OnArcAxis(const kvqhost::HostGrid& grid);
// Plan vector from the grid line's first joint to its second, mm.
std::array<double, 2> GridDirection(const kvqhost::HostGrid& grid);
// Whether the grid line runs along d, either way, within half a degree.
bool ParallelTo(const kvqhost::HostGrid& grid, const std::array<double, 2>& d);
// On the same axis as `along`, or parallel to d.
bool InLineWith(const kvqhost::HostGrid& grid, const kvqhost::HostGrid& along, const std::array<double, 2>& d);

}  // namespace kvq::gen
