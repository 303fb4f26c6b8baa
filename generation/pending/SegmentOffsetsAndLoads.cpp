// Segment end offsets and segment loads.
// Not built yet: the step only notes in the trace that it was reached.
#include "generation/driver/CPProcSS.h"
#include "plugin/services/FrameTrace.h"

void CPProcSS::DistributeSegmentOffsetsAndLoads() { kvqframe::Trace(L"DistributeSegmentOffsetsAndLoads"); }
