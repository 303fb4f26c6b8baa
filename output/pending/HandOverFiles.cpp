// The composite-beam construction-stage file written after the calculation data file. Not built
// yet: it writes nothing.
#include "generation/driver/CPProcSS.h"
#include "plugin/services/Pending.h"

void CPProcSS::WriteCompositeStageModel() {}

namespace {
const kvq::PendingRoutines kPending(L"output", {L"WriteCompositeStageModel"});
}  // namespace
