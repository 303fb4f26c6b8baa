// Sections of the calculation data file with the loads by case, cranes and moving loads and the
// seismic controls. Not built yet: each writes nothing.
#include "generation/driver/CPProcSS.h"
#include "plugin/services/Pending.h"

void CPProcSS::WriteFeaCraneLoads() {}
void CPProcSS::WriteFeaMovingLoads() {}

namespace {
const kvq::PendingRoutines kPending(L"output", {L"WriteFeaCraneLoads", L"WriteFeaMovingLoads"});
}  // namespace
