// Members collapsed by the coordinate adjustment.
// Not built yet: the step only notes that it was reached.
#include "generation/driver/CPProcSS.h"
#include "generation/driver/PendingSteps.h"

void CPProcSS::CollapseMovedGridLines() { kvqgen::NotePendingStep(L"CollapseMovedGridLines"); }
