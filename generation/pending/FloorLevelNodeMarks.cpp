// Floor-level node marks.
// Not built yet: the step only notes that it was reached.
#include "generation/driver/CPProcSS.h"
#include "generation/driver/PendingSteps.h"

void CPProcSS::MarkFloorLevelNodes() { kvqgen::NotePendingStep(L"MarkFloorLevelNodes"); }
