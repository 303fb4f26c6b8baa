// Model analysis: intermediate nodes and member splitting.
// Not built yet: the step does nothing.
#include "generation/driver/CPProcSS.h"
#include "plugin/services/Pending.h"

void CPProcSS::AnalyseModel() {}

namespace {
const kvq::PendingRoutines kPending(L"generation", {L"AnalyseModel"});
}  // namespace
