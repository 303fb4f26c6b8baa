// The part of the automatic wind that is not built yet: the generation's model-loading stage does
// not run the automatic wind of all floors (kvq::wind::AutoWindAllFloors) yet. Running it there
// recomputes the wind of every project, also of those that give no wind parameters, which changes
// the loads and the check report of every example and fixture.
#include "services/Pending.h"
#include "wind/FloorWind.h"
#include "wind/Wind.h"

void AutoWindAllFloors(SpecialWindData*) {}

namespace {
const kvq::PendingRoutines kPending(L"wind", {L"AutoWindAllFloors"});
}  // namespace
