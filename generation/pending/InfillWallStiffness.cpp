// Infill-wall stiffness.
// Not built yet: the step does nothing.
#include "generation/driver/CPProcSS.h"
#include "plugin/services/Pending.h"

void CPProcSS::ApplyInfillWallStiffness() {}

namespace {
const kvq::PendingRoutines kPending(L"generation", {L"ApplyInfillWallStiffness"});
}  // namespace
