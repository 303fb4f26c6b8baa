// Plane-frame sub-models.
// Not built yet: the step does nothing.
#include "generation/driver/CPProcSS.h"
#include "plugin/services/Pending.h"

void CPProcSS::GenGroupSubModels() {}

namespace {
const kvq::PendingRoutines kPending(L"generation", {L"GenGroupSubModels"});
}  // namespace
