// Load-range protection of the check stage.
// Not built yet: the step does nothing.
#include "generation/driver/CPProcSS.h"
#include "plugin/services/Pending.h"

void CPProcSS::ProtectLoadRange() {}

namespace {
const kvq::PendingRoutines kPending(L"generation", {L"ProtectLoadRange"});
}  // namespace
