// The parts of the automatic wind that are not built yet: the spatial-member method loads no
// tower, and the generation's model-loading stage does not run the automatic wind of all floors
// (kvq::wind::AutoWindAllFloors) yet.
#include "services/Pending.h"
#include "wind/FloorWind.h"
#include "wind/Wind.h"

void AutoWindAllFloors(SpecialWindData*) {}

namespace kvq::wind {

void SpatialMemberWind(const TowerOnFloor&) {}

}  // namespace kvq::wind

namespace {
const kvq::PendingRoutines kPending(L"wind", {L"AutoWindAllFloors", L"kvq::wind::SpatialMemberWind"});
}  // namespace
