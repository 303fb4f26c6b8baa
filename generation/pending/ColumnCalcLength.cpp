// Calculation lengths of columns and braces.
// Not built yet: the step only notes that it was reached.
#include "generation/driver/CPProcSS.h"
#include "generation/driver/PendingSteps.h"

void CPProcSS::AssignColumnCalcLength() { kvqgen::NotePendingStep(L"AssignColumnCalcLength"); }
