// Wall-edge node merging.
// Not built yet: the step only notes that it was reached.
#include "generation/driver/CPProcSS.h"
#include "generation/driver/PendingSteps.h"

void CPProcSS::MergeWallEdgeNodes() { kvqgen::NotePendingStep(L"MergeWallEdgeNodes"); }
