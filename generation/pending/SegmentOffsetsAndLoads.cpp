// Segment end offsets and segment loads.
// Not built yet: the step only notes that it was reached.
#include "generation/driver/CPProcSS.h"
#include "generation/driver/PendingSteps.h"

void CPProcSS::DistributeSegmentOffsetsAndLoads() { kvqgen::NotePendingStep(L"DistributeSegmentOffsetsAndLoads"); }
