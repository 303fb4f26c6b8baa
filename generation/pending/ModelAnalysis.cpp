// Model analysis: intermediate nodes and member splitting.
// Not built yet: the step only notes in the trace that it was reached.
#include "generation/driver/CPProcSS.h"
#include "plugin/services/FrameTrace.h"

void CPProcSS::AnalyseModel() { kvqframe::Trace(L"AnalyseModel"); }
