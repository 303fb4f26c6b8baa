// Skins and devices.
// Not built yet: each step does nothing.
#include "generation/loading/LoadingSteps.h"
#include "plugin/services/Pending.h"

namespace kvq::gen {

void LoadSkinsAndDevices(CPProcSS&, StructureLoading&) {}

}  // namespace kvq::gen

namespace {
const kvq::PendingRoutines kPending(L"generation", {L"LoadSkinsAndDevices"});
}  // namespace
