#pragma once
// What the wall chains read of the grid lines of the current floor: the line of a wall or beam,
// whether it is an arc, its direction, and the angle between two lines.
#include "building/HostRecords.h"

#include <cstdint>

namespace kvq::specdef {

// The grid line of wall w / beam b (1-based) of the current floor, or null.
const kvqhost::HostGrid* WallGrid(int w);
const kvqhost::HostGrid* BeamGrid(int b);
// Whether the grid line lies on an arc axis.
bool IsArcGrid(const kvqhost::HostGrid& grid);
// Both grid lines lie on one axis (0 is no axis).
bool OnOneAxis(const kvqhost::HostGrid& a, const kvqhost::HostGrid& b);
// The direction of the grid line from its first joint to its second, degrees in [0, 360).
float GridDirection(const kvqhost::HostGrid& grid);
// The angle between two directions as lines (either sense), degrees in [0, 180).
float LineAngleBetween(float a, float b);
// The joint at the other end of the grid line from `joint`.
std::int32_t OtherJoint(const kvqhost::HostGrid& grid, std::int32_t joint);

}  // namespace kvq::specdef
