// Tower numbers of nodes.
// Not built yet: the step does nothing.
#include "generation/driver/CPProcSS.h"
#include "plugin/services/Pending.h"

void CPProcSS::AssignNodeTowers() {}

namespace {
const kvq::PendingRoutines kPending(L"generation", {L"AssignNodeTowers"});
}  // namespace
