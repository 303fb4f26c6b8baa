// Slabs, free joints, rafts and foundation beams, skins and devices, column capitals and the
// stiffness of strengthened members.
// Not built yet: each step does nothing.
#include "generation/loading/LoadingSteps.h"
#include "plugin/services/Pending.h"

namespace kvq::gen {

void LoadFloorSlabs(CPProcSS&, StructureLoading&) {}
void LoadFreeJoints(CPProcSS&, StructureLoading&) {}
void LoadRaftsAndFoundationBeams(CPProcSS&, StructureLoading&) {}
void LoadSkinsAndDevices(CPProcSS&, StructureLoading&) {}

}  // namespace kvq::gen

void ComputeColumnCapitalWeights(CPProcSS&, int, std::map<int32_t, float>& weights) { weights.clear(); }
void ColumnStrengtheningStiffness(CPProcSS&, CPCL&) {}
void BeamStrengtheningStiffness(CPProcSS&, CPBE&) {}

namespace {
const kvq::PendingRoutines kPending(L"generation",
                                    {L"LoadFloorSlabs", L"LoadFreeJoints", L"LoadRaftsAndFoundationBeams",
                                     L"LoadSkinsAndDevices", L"ComputeColumnCapitalWeights",
                                     L"ColumnStrengtheningStiffness", L"BeamStrengtheningStiffness"});
}  // namespace
