// Basement lateral restraint.
// Not built yet: the step does nothing.
#include "generation/driver/CPProcSS.h"
#include "plugin/services/Pending.h"

void CPProcSS::SetBasementLateralRestraint() {}

namespace {
const kvq::PendingRoutines kPending(L"generation", {L"SetBasementLateralRestraint"});
}  // namespace
