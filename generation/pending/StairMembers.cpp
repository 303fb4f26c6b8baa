// Stair members and stair loads.
// Not built yet: the step does nothing.
#include "generation/loading/LoadingSteps.h"
#include "plugin/services/Pending.h"

namespace kvq::gen {

void LoadFloorStairs(CPProcSS&, StructureLoading&) {}

}  // namespace kvq::gen

namespace {
const kvq::PendingRoutines kPending(L"generation", {L"LoadFloorStairs"});
}  // namespace
