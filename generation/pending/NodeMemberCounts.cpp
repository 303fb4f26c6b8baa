// Numbers of members meeting at the nodes.
// Not built yet: the step does nothing.
#include "generation/driver/CPProcSS.h"
#include "plugin/services/Pending.h"

void CPProcSS::CountNodeMembers() {}

namespace {
const kvq::PendingRoutines kPending(L"generation", {L"CountNodeMembers"});
}  // namespace
