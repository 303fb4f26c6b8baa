// Member element segments and beam haunches.
// Not built yet: the step does nothing.
#include "generation/driver/CPProcSS.h"
#include "plugin/services/Pending.h"

void CPProcSS::GenBeamHaunch() {}

namespace {
const kvq::PendingRoutines kPending(L"generation", {L"GenBeamHaunch"});
}  // namespace
