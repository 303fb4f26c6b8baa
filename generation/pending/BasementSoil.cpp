// Basement soil springs and groundwater pressure.
// Not built yet: the step only notes in the trace that it was reached.
#include "generation/driver/CPProcSS.h"
#include "plugin/services/FrameTrace.h"

void CPProcSS::GenBasementSoil() { kvqframe::Trace(L"GenBasementSoil"); }
