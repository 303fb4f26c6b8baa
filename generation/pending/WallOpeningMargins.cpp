// Wall opening margins after the adjustment.
// Not built yet: the step only notes that it was reached.
#include "generation/driver/CPProcSS.h"
#include "generation/driver/PendingSteps.h"

void CPProcSS::TrimWallOpeningMargins() { kvqgen::NotePendingStep(L"TrimWallOpeningMargins"); }
