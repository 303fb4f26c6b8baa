// Infill-wall stiffness.
// Not built yet: the step only notes in the trace that it was reached.
#include "generation/driver/CPProcSS.h"
#include "plugin/services/FrameTrace.h"

void CPProcSS::ApplyInfillWallStiffness() { kvqframe::Trace(L"ApplyInfillWallStiffness"); }
