// Coincident members and wall-link cleanup.
// Not built yet: the step only notes that it was reached.
#include "generation/driver/CPProcSS.h"
#include "generation/driver/PendingSteps.h"

void CPProcSS::CheckCoincidentMembers() { kvqgen::NotePendingStep(L"CheckCoincidentMembers"); }
