// Adjusted coordinates of eccentric frame joints.
// Not built yet: the step only notes in the trace that it was reached.
#include "generation/driver/CPProcSS.h"
#include "plugin/services/FrameTrace.h"

void CPProcSS::AdjustFrameJointCoord() { kvqframe::Trace(L"AdjustFrameJointCoord"); }
