// Infill walls of a floor and wall chains. Not built yet: each step does nothing.
#include "generation/loading/LoadingSteps.h"
#include "plugin/services/Pending.h"

namespace kvq::gen {

void LoadFloorInfillWalls(CPProcSS&, StructureLoading&) {}

}  // namespace kvq::gen

void BuildWallChains(CPProcSS&, std::map<int, std::vector<std::pair<int, int>>>&) {}

namespace {
const kvq::PendingRoutines kPending(L"generation", {L"LoadFloorInfillWalls", L"BuildWallChains"});
}  // namespace
