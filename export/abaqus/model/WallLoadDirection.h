#pragma once
// A wall load's value as global X, Y and Z components.
#include "model/Wall.h"

#include <array>

namespace kvq::abaqus {

// Mode 0 (global axes): direction 1, 2 or 3 puts the value on X, Y or Z. Mode 1 (wall axes): the
// value along the wall's local axis 1 (along the wall in plan), 2 (up the wall) or 3 (the normal).
// Any other mode or direction gives zeros.
std::array<float, 3> WallDirectionComponents(const CPWA& wall, int mode, int direction, float value);

}  // namespace kvq::abaqus
