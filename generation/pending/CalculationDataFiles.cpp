// Writers of the calculation data file and the stiffness file.
// Not built yet: the step only notes in the trace that it was reached.
#include "generation/driver/CPProcSS.h"
#include "plugin/services/FrameTrace.h"

void CPProcSS::WriteFea() { kvqframe::Trace(L"WriteFea"); }
void CPProcSS::WriteFeaStiff() { kvqframe::Trace(L"WriteFeaStiff"); }
