// Construction steps of members and nodes.
// Not built yet: the step only notes that it was reached.
#include "generation/driver/CPProcSS.h"
#include "generation/driver/PendingSteps.h"

void CPProcSS::FillConstructionSteps() { kvqgen::NotePendingStep(L"FillConstructionSteps"); }
