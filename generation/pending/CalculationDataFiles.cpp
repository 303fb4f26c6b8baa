// Writers of the calculation data file and the stiffness file.
// Not built yet: the step only notes that it was reached.
#include "generation/driver/CPProcSS.h"
#include "generation/driver/PendingSteps.h"

void CPProcSS::WriteFea() { kvqgen::NotePendingStep(L"WriteFea"); }
void CPProcSS::WriteFeaStiff() { kvqgen::NotePendingStep(L"WriteFeaStiff"); }
