// Model analysis: intermediate nodes and member splitting.
// Not built yet: the step only notes that it was reached.
#include "generation/driver/CPProcSS.h"
#include "generation/driver/PendingSteps.h"

void CPProcSS::AnalyseModel() { kvqgen::NotePendingStep(L"AnalyseModel"); }
