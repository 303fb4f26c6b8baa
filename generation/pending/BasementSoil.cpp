// Basement soil springs and groundwater pressure.
// Not built yet: the step does nothing.
#include "generation/driver/CPProcSS.h"
#include "plugin/services/Pending.h"

void CPProcSS::GenBasementSoil() {}

namespace {
const kvq::PendingRoutines kPending(L"generation", {L"GenBasementSoil"});
}  // namespace
