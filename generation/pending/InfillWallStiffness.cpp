// Infill-wall stiffness.
// Not built yet: the step only notes that it was reached.
#include "generation/driver/CPProcSS.h"
#include "generation/driver/PendingSteps.h"

void CPProcSS::ApplyInfillWallStiffness() { kvqgen::NotePendingStep(L"ApplyInfillWallStiffness"); }
