#pragma once
// The key of a wall in the export model's wall look-ups: its floor × 1,000,000 + its number on floor.
#include "model/Wall.h"

namespace kvq::abaqus {

inline constexpr int kWallKeyFactor = 1000000;

inline int WallKey(const CPWA& wall) { return wall.floor * kWallKeyFactor + wall.numberOnFloor; }

}  // namespace kvq::abaqus
