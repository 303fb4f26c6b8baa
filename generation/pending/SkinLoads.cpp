// Skin (cladding) loads onto nodes and beams.
// Not built yet: the step does nothing.
#include "generation/loads/SkinLoads.h"
#include "plugin/services/Pending.h"

void kvq::gen::DistributeSkinLoads(CPProcSS&) {}

namespace {
const kvq::PendingRoutines kPending(L"generation", {L"DistributeSkinLoads"});
}  // namespace
