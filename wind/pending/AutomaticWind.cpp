// The automatic wind of all floors and the tower tables it works with. Not built yet: the run adds
// no loads, and the tables stay empty (as for a building without towers).
#include "services/Pending.h"
#include "wind/Wind.h"

void AutoWindAllFloors(SpecialWindData*) {}

void BuildTowerWindTables(float& base, float& height, TowerElevationTable& elevations, TowerWidthTable& widths,
                          TowerMeanWidthTable& meanWidths) {
  base = 0;
  height = 0;
  elevations.clear();
  widths.clear();
  meanWidths.clear();
}

namespace {
const kvq::PendingRoutines kPending(L"wind", {L"AutoWindAllFloors", L"BuildTowerWindTables"});
}  // namespace
