// Member element segments and beam haunches.
// Not built yet: the step only notes that it was reached.
#include "generation/driver/CPProcSS.h"
#include "generation/driver/PendingSteps.h"

void CPProcSS::GenBeamHaunch() { kvqgen::NotePendingStep(L"GenBeamHaunch"); }
