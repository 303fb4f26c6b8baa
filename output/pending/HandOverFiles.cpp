// The files written beside the calculation data file: the base stiffness section with the base
// hand-over files, the slab hand-over file and the composite-beam construction-stage file. Not built
// yet: each writes nothing.
#include "generation/driver/CPProcSS.h"
#include "plugin/services/Pending.h"

void CPProcSS::WriteBaseHandover() {}
void CPProcSS::WriteSlabHandover() {}
void CPProcSS::WriteCompositeStageModel() {}

namespace {
const kvq::PendingRoutines kPending(L"output",
                                    {L"WriteBaseHandover", L"WriteSlabHandover", L"WriteCompositeStageModel"});
}  // namespace
