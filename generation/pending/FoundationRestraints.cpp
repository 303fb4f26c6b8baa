// Foundation restraints and springs.
// Not built yet: the step does nothing.
#include "generation/driver/CPProcSS.h"
#include "plugin/services/Pending.h"

void CPProcSS::RestrainFoundationNodes() {}

namespace {
const kvq::PendingRoutines kPending(L"generation", {L"RestrainFoundationNodes"});
}  // namespace
