// Calculation lengths of columns and braces.
// Not built yet: the step does nothing.
#include "generation/driver/CPProcSS.h"
#include "plugin/services/Pending.h"

void CPProcSS::AssignColumnCalcLength() {}

namespace {
const kvq::PendingRoutines kPending(L"generation", {L"AssignColumnCalcLength"});
}  // namespace
