// Wall meshing and solid elements.
// Not built yet: the step only notes that it was reached.
#include "generation/driver/CPProcSS.h"
#include "generation/driver/PendingSteps.h"

void CPProcSS::MeshWalls() { kvqgen::NotePendingStep(L"MeshWalls"); }
void CPProcSS::GenSolidElements() { kvqgen::NotePendingStep(L"GenSolidElements"); }
