// Calculation-information steps of the wall, mass, rigid-link and rigid-floor share: not built
// yet; each step does nothing.
#include "generation/driver/CPProcSS.h"
#include "plugin/services/Pending.h"

void CPProcSS::SetMassNodes() {}
void CPProcSS::ShortBeamToRigidLink() {}
void CPProcSS::GenWallBeamColumnEle() {}
void CPProcSS::SetRigidFloors() {}
void CPProcSS::CalcMultiStoreyWallHeight() {}
void CPProcSS::WrptFolderStep() {}

namespace {
const kvq::PendingRoutines kPending(L"generation",
                                    {L"SetMassNodes", L"ShortBeamToRigidLink", L"GenWallBeamColumnEle",
                                     L"SetRigidFloors", L"CalcMultiStoreyWallHeight", L"WrptFolderStep"});
}  // namespace
