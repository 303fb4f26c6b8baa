// Rigid end zones.
// Not built yet: the step does nothing.
#include "generation/driver/CPProcSS.h"
#include "plugin/services/Pending.h"

void CPProcSS::SetRigidEndZones() {}

namespace {
const kvq::PendingRoutines kPending(L"generation", {L"SetRigidEndZones"});
}  // namespace
