// Load-range protection of the check stage.
// Not built yet: the step only notes that it was reached.
#include "generation/driver/CPProcSS.h"
#include "generation/driver/PendingSteps.h"

void CPProcSS::ProtectLoadRange() { kvqgen::NotePendingStep(L"ProtectLoadRange"); }
