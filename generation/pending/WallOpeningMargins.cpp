// Wall opening margins after the adjustment.
// Not built yet: the step only notes in the trace that it was reached.
#include "generation/driver/CPProcSS.h"
#include "plugin/services/FrameTrace.h"

void CPProcSS::TrimWallOpeningMargins() { kvqframe::Trace(L"TrimWallOpeningMargins"); }
