// Calculation-information steps of the wall, mass, rigid-link and rigid-floor share: not built
// yet; each step does nothing.
#include "generation/driver/CPProcSS.h"
#include "plugin/services/Pending.h"

void CPProcSS::CalcMultiStoreyWallHeight() {}
void CPProcSS::WrptFolderStep() {}

namespace {
const kvq::PendingRoutines kPending(L"generation", {L"CalcMultiStoreyWallHeight", L"WrptFolderStep"});
}  // namespace
