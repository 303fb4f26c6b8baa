// Free joints, rafts and foundation beams, skins and devices.
// Not built yet: each step does nothing.
#include "generation/loading/LoadingSteps.h"
#include "plugin/services/Pending.h"

namespace kvq::gen {

void LoadFreeJoints(CPProcSS&, StructureLoading&) {}
void LoadRaftsAndFoundationBeams(CPProcSS&, StructureLoading&) {}
void LoadSkinsAndDevices(CPProcSS&, StructureLoading&) {}

}  // namespace kvq::gen

namespace {
const kvq::PendingRoutines kPending(L"generation",
                                    {L"LoadFreeJoints", L"LoadRaftsAndFoundationBeams", L"LoadSkinsAndDevices"});
}  // namespace
