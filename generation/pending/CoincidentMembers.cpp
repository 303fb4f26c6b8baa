// Coincident members and wall-link cleanup.
// Not built yet: the step does nothing.
#include "generation/driver/CPProcSS.h"
#include "plugin/services/Pending.h"

void CPProcSS::CheckCoincidentMembers() {}

namespace {
const kvq::PendingRoutines kPending(L"generation", {L"CheckCoincidentMembers"});
}  // namespace
