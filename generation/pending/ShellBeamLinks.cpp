// Shell-beam links and beam drops.
// Not built yet: the step only notes in the trace that it was reached.
#include "generation/driver/CPProcSS.h"
#include "plugin/services/FrameTrace.h"

void CPProcSS::SetShellBeamLinksAndBeamDrops() { kvqframe::Trace(L"SetShellBeamLinksAndBeamDrops"); }
