#pragma once
// Ids of the tower subsystem's strings.
constexpr unsigned int kStrTowerFloorsChanged = 1212;
constexpr unsigned int kStrTowerResetConfirm = 1267;
constexpr unsigned int kStrTowerRelationError = 38900;
