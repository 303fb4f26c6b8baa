// Calculation lengths of columns and braces.
// Not built yet: the step only notes in the trace that it was reached.
#include "generation/driver/CPProcSS.h"
#include "plugin/services/FrameTrace.h"

void CPProcSS::AssignColumnCalcLength() { kvqframe::Trace(L"AssignColumnCalcLength"); }
