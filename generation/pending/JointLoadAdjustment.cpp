// Load adjustment after the model correction.
// Not built yet: the step only notes in the trace that it was reached.
#include "generation/driver/CPProcSS.h"
#include "plugin/services/FrameTrace.h"

void CPProcSS::AdjustJointLoads() { kvqframe::Trace(L"AdjustJointLoads"); }
