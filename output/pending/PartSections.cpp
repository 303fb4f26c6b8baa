// Sections of the calculation data file with solid elements, shell parts and member records.
// Not built yet: each writes nothing.
#include "generation/driver/CPProcSS.h"
#include "plugin/services/Pending.h"

void CPProcSS::WriteFeaSolids() {}
void CPProcSS::WriteFeaParts() {}

namespace {
const kvq::PendingRoutines kPending(L"output", {L"WriteFeaSolids", L"WriteFeaParts"});
}  // namespace
