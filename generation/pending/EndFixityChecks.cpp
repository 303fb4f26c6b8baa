// End-fixity, hinge and floating-member checks.
// Not built yet: the step does nothing.
#include "generation/driver/CPProcSS.h"
#include "plugin/services/Pending.h"

void CPProcSS::CheckEndFixity() {}

namespace {
const kvq::PendingRoutines kPending(L"generation", {L"CheckEndFixity"});
}  // namespace
