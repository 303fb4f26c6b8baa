// Writer of the stiffness file.
// Not built yet: the step does nothing.
#include "generation/driver/CPProcSS.h"
#include "plugin/services/Pending.h"

void CPProcSS::WriteFeaStiff() {}

namespace {
const kvq::PendingRoutines kPending(L"generation", {L"WriteFeaStiff"});
}  // namespace
