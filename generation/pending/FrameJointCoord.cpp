// Adjusted coordinates of eccentric frame joints.
// Not built yet: the step only notes that it was reached.
#include "generation/driver/CPProcSS.h"
#include "generation/driver/PendingSteps.h"

void CPProcSS::AdjustFrameJointCoord() { kvqgen::NotePendingStep(L"AdjustFrameJointCoord"); }
