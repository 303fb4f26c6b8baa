// Short-wall collapse.
// Not built yet: the step does nothing.
#include "generation/driver/CPProcSS.h"
#include "plugin/services/Pending.h"

void CPProcSS::CollapseShortWalls() {}

namespace {
const kvq::PendingRoutines kPending(L"generation", {L"CollapseShortWalls"});
}  // namespace
