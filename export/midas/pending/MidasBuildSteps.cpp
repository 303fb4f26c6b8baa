// The floor-plate step of the MIDAS Gen model build, not built yet: it leaves the model as it is.
#include "export/midas/MidasBuild.h"
#include "services/Pending.h"

namespace kvq::midas {

void AddFloorPlates(MidasBuildContext&, MidasModel&, const CPDataSS&) {}

}  // namespace kvq::midas

namespace {
const kvq::PendingRoutines kPendingBuildSteps(L"export/midas", {L"AddFloorPlates"});
}  // namespace
