// Reading the structural model and its loads floor by floor.
// Not built yet: the step only notes that it was reached.
#include "generation/driver/CPProcSS.h"
#include "generation/driver/PendingSteps.h"

void CPProcSS::LoadStructureModel() { kvqgen::NotePendingStep(L"LoadStructureModel"); }
