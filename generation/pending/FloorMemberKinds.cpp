// Braces, walls and infill walls of a floor, the elevation matching before them, and wall chains.
// Not built yet: each step does nothing.
#include "generation/loading/LoadingSteps.h"
#include "plugin/services/Pending.h"

namespace kvq::gen {

void LoadFloorBraces(CPProcSS&, StructureLoading&) {}
void LoadFloorWalls(CPProcSS&, StructureLoading&) {}
void LoadFloorInfillWalls(CPProcSS&, StructureLoading&) {}

}  // namespace kvq::gen

void MatchMemberElevations(CPProcSS&, int, std::map<int32_t, kvq::gen::BeamEndShift>&) {}
void BuildWallChains(CPProcSS&, std::map<int, std::vector<std::pair<int, int>>>&) {}

namespace {
const kvq::PendingRoutines kPending(L"generation", {L"LoadFloorBraces", L"LoadFloorWalls", L"LoadFloorInfillWalls",
                                                    L"MatchMemberElevations", L"BuildWallChains"});
}  // namespace
