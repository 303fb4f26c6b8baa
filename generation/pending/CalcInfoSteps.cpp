// Calculation-information steps of the wall, mass, rigid-link and rigid-floor share: not built
// yet; each step only notes that it was reached.
#include "generation/driver/CPProcSS.h"
#include "generation/driver/PendingSteps.h"

void CPProcSS::MatchWallEdges() { kvqgen::NotePendingStep(L"MatchWallEdges"); }
void CPProcSS::AdjustVerticalMembers() { kvqgen::NotePendingStep(L"AdjustVerticalMembers"); }
void CPProcSS::ProcessTransferBeams() { kvqgen::NotePendingStep(L"ProcessTransferBeams"); }
void CPProcSS::SetMassNodes() { kvqgen::NotePendingStep(L"SetMassNodes"); }
void CPProcSS::ShortBeamToRigidLink() { kvqgen::NotePendingStep(L"ShortBeamToRigidLink"); }
void CPProcSS::GenWallBeamColumnEle() { kvqgen::NotePendingStep(L"GenWallBeamColumnEle"); }
void CPProcSS::SetRigidFloors() { kvqgen::NotePendingStep(L"SetRigidFloors"); }
void CPProcSS::CalcMultiStoreyWallHeight() { kvqgen::NotePendingStep(L"CalcMultiStoreyWallHeight"); }
void CPProcSS::WrptFolderStep() { kvqgen::NotePendingStep(L"WrptFolderStep"); }
