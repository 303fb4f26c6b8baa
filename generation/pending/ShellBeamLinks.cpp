// Shell-beam links and beam drops.
// Not built yet: the step only notes that it was reached.
#include "generation/driver/CPProcSS.h"
#include "generation/driver/PendingSteps.h"

void CPProcSS::SetShellBeamLinksAndBeamDrops() { kvqgen::NotePendingStep(L"SetShellBeamLinksAndBeamDrops"); }
