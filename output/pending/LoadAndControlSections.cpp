// Sections of the calculation data file with the loads by case and the analysis controls: live-load
// patterns, cranes and moving loads, air defence, P-Delta, construction stages, spectra, time
// history and storey stiffness. Not built yet: each writes nothing.
#include "generation/driver/CPProcSS.h"
#include "plugin/services/Pending.h"

void CPProcSS::WriteFeaBeamLiveCtrl() {}
void CPProcSS::WriteFeaLoads() {}
void CPProcSS::WriteFeaCraneLoads() {}
void CPProcSS::WriteFeaMovingLoads() {}
void CPProcSS::WriteFeaAirDefenceCtrl() {}
void CPProcSS::WriteFeaPDeltaCtrl() {}
void CPProcSS::WriteFeaStages() {}
void CPProcSS::WriteFeaSpectrum() {}
void CPProcSS::WriteFeaHistory() {}
void CPProcSS::WriteFeaStoryStiff() {}

namespace {
const kvq::PendingRoutines kPending(L"output", {L"WriteFeaBeamLiveCtrl", L"WriteFeaLoads", L"WriteFeaCraneLoads",
                                                L"WriteFeaMovingLoads", L"WriteFeaAirDefenceCtrl",
                                                L"WriteFeaPDeltaCtrl", L"WriteFeaStages", L"WriteFeaSpectrum",
                                                L"WriteFeaHistory", L"WriteFeaStoryStiff"});
}  // namespace
