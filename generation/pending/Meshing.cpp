// Wall meshing and solid elements.
// Not built yet: the step does nothing.
#include "generation/driver/CPProcSS.h"
#include "plugin/services/Pending.h"

void CPProcSS::MeshWalls() {}
void CPProcSS::GenSolidElements() {}

namespace {
const kvq::PendingRoutines kPending(L"generation", {L"MeshWalls", L"GenSolidElements"});
}  // namespace
