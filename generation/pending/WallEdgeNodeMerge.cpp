// Wall-edge node merging.
// Not built yet: the step does nothing.
#include "generation/driver/CPProcSS.h"
#include "plugin/services/Pending.h"

void CPProcSS::MergeWallEdgeNodes() {}

namespace {
const kvq::PendingRoutines kPending(L"generation", {L"MergeWallEdgeNodes"});
}  // namespace
