// Short-wall collapse.
// Not built yet: the step only notes that it was reached.
#include "generation/driver/CPProcSS.h"
#include "generation/driver/PendingSteps.h"

void CPProcSS::CollapseShortWalls() { kvqgen::NotePendingStep(L"CollapseShortWalls"); }
