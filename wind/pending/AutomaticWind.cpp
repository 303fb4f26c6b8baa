// The automatic wind of all floors. Not built yet: the run adds no loads.
#include "services/Pending.h"
#include "wind/Wind.h"

void AutoWindAllFloors(SpecialWindData*) {}

namespace {
const kvq::PendingRoutines kPending(L"wind", {L"AutoWindAllFloors"});
}  // namespace
