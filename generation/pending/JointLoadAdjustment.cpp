// Load adjustment after the model correction.
// Not built yet: the step does nothing.
#include "generation/driver/CPProcSS.h"
#include "plugin/services/Pending.h"

void CPProcSS::AdjustJointLoads() {}

namespace {
const kvq::PendingRoutines kPending(L"generation", {L"AdjustJointLoads"});
}  // namespace
