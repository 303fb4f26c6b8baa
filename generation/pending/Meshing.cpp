// Solid elements. Not built yet: the step does nothing.
#include "generation/driver/CPProcSS.h"
#include "plugin/services/Pending.h"

void CPProcSS::GenSolidElements() {}

namespace {
const kvq::PendingRoutines kPending(L"generation", {L"GenSolidElements"});
}  // namespace
