// Construction steps of members and nodes.
// Not built yet: the step does nothing.
#include "generation/driver/CPProcSS.h"
#include "plugin/services/Pending.h"

void CPProcSS::FillConstructionSteps() {}

namespace {
const kvq::PendingRoutines kPending(L"generation", {L"FillConstructionSteps"});
}  // namespace
