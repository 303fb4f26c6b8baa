// Reading the structural model and its loads floor by floor.
// Not built yet: the step only notes in the trace that it was reached.
#include "generation/driver/CPProcSS.h"
#include "plugin/services/FrameTrace.h"

void CPProcSS::LoadStructureModel() { kvqframe::Trace(L"LoadStructureModel"); }
