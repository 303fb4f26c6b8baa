// Moving-load points on beam elements and nodes.
// Not built yet: the step does nothing.
#include "generation/driver/CPProcSS.h"
#include "plugin/services/Pending.h"

void CPProcSS::LocateMovingLoadPoints() {}

namespace {
const kvq::PendingRoutines kPending(L"generation", {L"LocateMovingLoadPoints"});
}  // namespace
