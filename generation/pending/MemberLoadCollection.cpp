// Loads on members and joints, and the caches of the load libraries.
// Not built yet: each step does nothing.
#include "generation/driver/CPProcSS.h"
#include "generation/loading/LoadingSteps.h"
#include "plugin/services/Pending.h"

void ReadTransferredLoads(CPProcSS&, int) {}
void ReadStructLoads(CPProcSS&, int) {}
void ReadEquivalentBeamLoads(CPProcSS&, int) {}
void CollectNodeLoads(CPProcSS&, int, int32_t, int32_t) {}
void CollectMemberLoads(CPProcSS&, CPGJ&) {}
void CollectMovingLoads(CPProcSS&, int, const std::vector<int32_t>&, kvq::model::FloorCounters&) {}
void CPProcSS::AddNodeTemperatureLoads(int, int, int) {}

namespace {
const kvq::PendingRoutines kPending(L"generation",
                                    {L"ReadTransferredLoads", L"ReadStructLoads", L"ReadEquivalentBeamLoads",
                                     L"CollectNodeLoads", L"CollectMemberLoads", L"CollectMovingLoads",
                                     L"AddNodeTemperatureLoads"});
}  // namespace
