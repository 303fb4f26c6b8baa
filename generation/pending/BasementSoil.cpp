// Basement soil springs and groundwater pressure.
// Not built yet: the step only notes that it was reached.
#include "generation/driver/CPProcSS.h"
#include "generation/driver/PendingSteps.h"

void CPProcSS::GenBasementSoil() { kvqgen::NotePendingStep(L"GenBasementSoil"); }
