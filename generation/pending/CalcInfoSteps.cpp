// Calculation-information steps of the wall, mass, rigid-link and rigid-floor share: not built
// yet; each step only notes in the trace that it was reached.
#include "generation/driver/CPProcSS.h"
#include "plugin/services/FrameTrace.h"

void CPProcSS::MatchWallEdges() { kvqframe::Trace(L"MatchWallEdges"); }
void CPProcSS::AdjustVerticalMembers() { kvqframe::Trace(L"AdjustVerticalMembers"); }
void CPProcSS::ProcessTransferBeams() { kvqframe::Trace(L"ProcessTransferBeams"); }
void CPProcSS::SetMassNodes() { kvqframe::Trace(L"SetMassNodes"); }
void CPProcSS::ShortBeamToRigidLink() { kvqframe::Trace(L"ShortBeamToRigidLink"); }
void CPProcSS::GenWallBeamColumnEle() { kvqframe::Trace(L"GenWallBeamColumnEle"); }
void CPProcSS::SetRigidFloors() { kvqframe::Trace(L"SetRigidFloors"); }
void CPProcSS::CalcMultiStoreyWallHeight() { kvqframe::Trace(L"CalcMultiStoreyWallHeight"); }
void CPProcSS::WrptFolderStep() { kvqframe::Trace(L"WrptFolderStep"); }
