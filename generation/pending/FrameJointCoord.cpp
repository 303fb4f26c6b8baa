// Adjusted coordinates of eccentric frame joints.
// Not built yet: the step does nothing.
#include "generation/driver/CPProcSS.h"
#include "plugin/services/Pending.h"

void CPProcSS::AdjustFrameJointCoord() {}

namespace {
const kvq::PendingRoutines kPending(L"generation", {L"AdjustFrameJointCoord"});
}  // namespace
