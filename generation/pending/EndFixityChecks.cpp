// End-fixity, hinge and floating-member checks.
// Not built yet: the step only notes that it was reached.
#include "generation/driver/CPProcSS.h"
#include "generation/driver/PendingSteps.h"

void CPProcSS::CheckEndFixity() { kvqgen::NotePendingStep(L"CheckEndFixity"); }
