// Numbers of members meeting at the nodes.
// Not built yet: the step only notes that it was reached.
#include "generation/driver/CPProcSS.h"
#include "generation/driver/PendingSteps.h"

void CPProcSS::CountNodeMembers() { kvqgen::NotePendingStep(L"CountNodeMembers"); }
