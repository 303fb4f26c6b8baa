// Tower sub-models.
// Not built yet: the step only notes that it was reached.
#include "generation/driver/CPProcSS.h"
#include "generation/driver/PendingSteps.h"

void CPProcSS::GenTowerSubModels() { kvqgen::NotePendingStep(L"GenTowerSubModels"); }
