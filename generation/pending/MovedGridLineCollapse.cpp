// Members collapsed by the coordinate adjustment.
// Not built yet: the step does nothing.
#include "generation/driver/CPProcSS.h"
#include "plugin/services/Pending.h"

void CPProcSS::CollapseMovedGridLines() {}

namespace {
const kvq::PendingRoutines kPending(L"generation", {L"CollapseMovedGridLines"});
}  // namespace
