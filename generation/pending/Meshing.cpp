// Wall meshing and solid elements.
// Not built yet: the step only notes in the trace that it was reached.
#include "generation/driver/CPProcSS.h"
#include "plugin/services/FrameTrace.h"

void CPProcSS::MeshWalls() { kvqframe::Trace(L"MeshWalls"); }
void CPProcSS::GenSolidElements() { kvqframe::Trace(L"GenSolidElements"); }
