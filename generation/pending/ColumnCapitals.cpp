// Column capitals and feet.
// Not built yet: the step does nothing.
#include "generation/driver/CPProcSS.h"
#include "plugin/services/Pending.h"

void CPProcSS::GenColumnCapitals() {}

namespace {
const kvq::PendingRoutines kPending(L"generation", {L"GenColumnCapitals"});
}  // namespace
