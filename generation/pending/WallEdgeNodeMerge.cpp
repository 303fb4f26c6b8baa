// Wall-edge node merging.
// Not built yet: the step only notes in the trace that it was reached.
#include "generation/driver/CPProcSS.h"
#include "plugin/services/FrameTrace.h"

void CPProcSS::MergeWallEdgeNodes() { kvqframe::Trace(L"MergeWallEdgeNodes"); }
