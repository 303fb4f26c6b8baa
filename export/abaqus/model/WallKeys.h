#pragma once
// The key of a wall in the export model's wall look-ups (its floor × 1,000,000 + its number on
// floor), and the construction stage its elements take.
#include "model/Wall.h"

namespace kvq::abaqus {

inline constexpr int kWallKeyFactor = 1000000;

inline int WallKey(const CPWA& wall) { return wall.floor * kWallKeyFactor + wall.numberOnFloor; }

// The wall's construction step, or its floor when it has none.
inline int WallStage(const CPWA& wall) { return wall.constructionStage != 0 ? wall.constructionStage : wall.floor; }

}  // namespace kvq::abaqus
