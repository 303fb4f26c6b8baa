// Construction steps of members and nodes.
// Not built yet: the step only notes in the trace that it was reached.
#include "generation/driver/CPProcSS.h"
#include "plugin/services/FrameTrace.h"

void CPProcSS::FillConstructionSteps() { kvqframe::Trace(L"FillConstructionSteps"); }
