// Reading the structural model and its loads floor by floor.
// Not built yet: the step does nothing.
#include "generation/driver/CPProcSS.h"
#include "plugin/services/Pending.h"

void CPProcSS::LoadStructureModel() {}

namespace {
const kvq::PendingRoutines kPending(L"generation", {L"LoadStructureModel"});
}  // namespace
