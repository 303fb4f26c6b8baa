// The solid-element sections of the calculation data file.
// Not built yet: each writes nothing.
#include "generation/driver/CPProcSS.h"
#include "plugin/services/Pending.h"

void CPProcSS::WriteFeaSolids() {}

namespace {
const kvq::PendingRoutines kPending(L"output", {L"WriteFeaSolids"});
}  // namespace
