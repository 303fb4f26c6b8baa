#pragma once
// The tower elevation view (TOWER_ELEV) and its pieces.
#include "geometry/GeVector.h"
#include "tower/TowerData.h"

namespace kvq::tower {

// Where the tower floor stands in the elevation, mm; a tower floor the data lacks stands where its
// floor in the host's floor table puts it.
gePoint2d TowerNodePosition(const StructureTowerInfo::CPTowPre& data, int floor, int tower);
// The circle of that radius and its text "floor-tower".
void DrawTowerNode(const StructureTowerInfo::CPTowPre& data, double radius, int floor, int tower);
// Every tower floor, bottom floor first, and the lines up to the tower floors it lists above it.
void DrawTowerElevation(const StructureTowerInfo::CPTowPre& data);

}  // namespace kvq::tower
