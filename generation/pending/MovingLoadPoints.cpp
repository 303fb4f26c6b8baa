// Moving-load points on beam elements and nodes.
// Not built yet: the step only notes that it was reached.
#include "generation/driver/CPProcSS.h"
#include "generation/driver/PendingSteps.h"

void CPProcSS::LocateMovingLoadPoints() { kvqgen::NotePendingStep(L"LocateMovingLoadPoints"); }
