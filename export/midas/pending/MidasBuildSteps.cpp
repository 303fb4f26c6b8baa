// The build steps of the MIDAS Gen model after the nodes and materials, not built yet: each leaves
// the model as it is.
#include "export/midas/MidasBuild.h"
#include "services/Pending.h"

namespace kvq::midas {

void AddFloorPlates(MidasBuildContext&, MidasModel&, const CPDataSS&) {}
void AddNodeSprings(MidasBuildContext&, MidasModel&, const CPDataSS&) {}
void AddSpecifiedDisplacements(MidasBuildContext&, MidasModel&, const CPDataSS&) {}
void AddElasticLinks(MidasBuildContext&, MidasModel&, const CPDataSS&) {}
void AddRigidLinks(MidasBuildContext&, MidasModel&, const CPDataSS&) {}
void ReadBucklingSettings(MidasBuildContext&, MidasModel&, const CPDataSS&) {}

}  // namespace kvq::midas

namespace {
const kvq::PendingRoutines kPendingBuildSteps(L"export/midas",
                                              {L"AddFloorPlates",
                                               L"AddNodeSprings", L"AddSpecifiedDisplacements", L"AddElasticLinks",
                                               L"AddRigidLinks", L"ReadBucklingSettings"});
}  // namespace
