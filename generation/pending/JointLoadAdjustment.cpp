// Load adjustment after the model correction.
// Not built yet: the step only notes that it was reached.
#include "generation/driver/CPProcSS.h"
#include "generation/driver/PendingSteps.h"

void CPProcSS::AdjustJointLoads() { kvqgen::NotePendingStep(L"AdjustJointLoads"); }
