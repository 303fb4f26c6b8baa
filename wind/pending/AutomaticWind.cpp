// The parts of the automatic wind that are not built yet: the spatial-member method loads no
// tower, and the portal-frame cases are not completed.
#include "services/Pending.h"
#include "wind/FloorWind.h"

namespace kvq::wind {

void SpatialMemberWind(const TowerOnFloor&) {}
void CompletePortalCases(SpecialWindData&) {}

}  // namespace kvq::wind

namespace {
const kvq::PendingRoutines kPending(L"wind", {L"kvq::wind::SpatialMemberWind", L"kvq::wind::CompletePortalCases"});
}  // namespace
