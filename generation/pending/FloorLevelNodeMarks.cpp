// Floor-level node marks.
// Not built yet: the step does nothing.
#include "generation/driver/CPProcSS.h"
#include "plugin/services/Pending.h"

void CPProcSS::MarkFloorLevelNodes() {}

namespace {
const kvq::PendingRoutines kPending(L"generation", {L"MarkFloorLevelNodes"});
}  // namespace
