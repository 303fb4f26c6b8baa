// Member element segments and beam haunches.
// Not built yet: the step makes the member division nodes it starts with and adds no haunch points.
#include "generation/driver/CPProcSS.h"
#include "plugin/services/Pending.h"

void CPProcSS::GenBeamHaunch() { AddMemberDivisionNodes(); }

namespace {
const kvq::PendingRoutines kPending(L"generation", {L"GenBeamHaunch"});
}  // namespace
