// Wall opening margins after the adjustment.
// Not built yet: the step does nothing.
#include "generation/driver/CPProcSS.h"
#include "plugin/services/Pending.h"

void CPProcSS::TrimWallOpeningMargins() {}

namespace {
const kvq::PendingRoutines kPending(L"generation", {L"TrimWallOpeningMargins"});
}  // namespace
