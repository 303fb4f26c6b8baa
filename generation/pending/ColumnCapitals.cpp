// Column capitals and feet.
// Not built yet: the step only notes that it was reached.
#include "generation/driver/CPProcSS.h"
#include "generation/driver/PendingSteps.h"

void CPProcSS::GenColumnCapitals() { kvqgen::NotePendingStep(L"GenColumnCapitals"); }
