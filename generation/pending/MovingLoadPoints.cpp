// Moving-load points on beam elements and nodes.
// Not built yet: the step only notes in the trace that it was reached.
#include "generation/driver/CPProcSS.h"
#include "plugin/services/FrameTrace.h"

void CPProcSS::LocateMovingLoadPoints() { kvqframe::Trace(L"LocateMovingLoadPoints"); }
