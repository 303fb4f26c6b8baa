// Tower sub-models.
// Not built yet: the step does nothing.
#include "generation/driver/CPProcSS.h"
#include "plugin/services/Pending.h"

void CPProcSS::GenTowerSubModels() {}

namespace {
const kvq::PendingRoutines kPending(L"generation", {L"GenTowerSubModels"});
}  // namespace
