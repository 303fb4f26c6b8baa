// Segment end offsets and segment loads.
// Not built yet: the step does nothing.
#include "generation/driver/CPProcSS.h"
#include "plugin/services/Pending.h"

void CPProcSS::DistributeSegmentOffsetsAndLoads() {}

namespace {
const kvq::PendingRoutines kPending(L"generation", {L"DistributeSegmentOffsetsAndLoads"});
}  // namespace
