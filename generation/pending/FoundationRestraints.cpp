// Foundation restraints and springs.
// Not built yet: the step only notes in the trace that it was reached.
#include "generation/driver/CPProcSS.h"
#include "plugin/services/FrameTrace.h"

void CPProcSS::RestrainFoundationNodes() { kvqframe::Trace(L"RestrainFoundationNodes"); }
