// Sections of the calculation data file with shell parts and member records.
// Not built yet: each writes nothing.
#include "generation/driver/CPProcSS.h"
#include "plugin/services/Pending.h"

void CPProcSS::WriteFeaParts() {}

namespace {
const kvq::PendingRoutines kPending(L"output", {L"WriteFeaParts"});
}  // namespace
