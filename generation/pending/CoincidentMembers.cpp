// Coincident members and wall-link cleanup.
// Not built yet: the step only notes in the trace that it was reached.
#include "generation/driver/CPProcSS.h"
#include "plugin/services/FrameTrace.h"

void CPProcSS::CheckCoincidentMembers() { kvqframe::Trace(L"CheckCoincidentMembers"); }
