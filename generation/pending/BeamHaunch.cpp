// Member element segments and beam haunches.
// Not built yet: the step only notes in the trace that it was reached.
#include "generation/driver/CPProcSS.h"
#include "plugin/services/FrameTrace.h"

void CPProcSS::GenBeamHaunch() { kvqframe::Trace(L"GenBeamHaunch"); }
