// Shell-beam links and beam drops.
// Not built yet: the step does nothing.
#include "generation/driver/CPProcSS.h"
#include "plugin/services/Pending.h"

void CPProcSS::SetShellBeamLinksAndBeamDrops() {}

namespace {
const kvq::PendingRoutines kPending(L"generation", {L"SetShellBeamLinksAndBeamDrops"});
}  // namespace
