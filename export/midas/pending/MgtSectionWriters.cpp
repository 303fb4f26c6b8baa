// The .mgt section writers not built yet: a pending writer writes nothing.
#include "export/midas/MgtSections.h"
#include "services/Pending.h"

namespace kvq::midas {

void WriteMgtStructureGroups(MgtOutput&) {}
void WriteMgtBoundaryAndLoadGroups(MgtOutput&) {}
void WriteMgtConstraints(MgtOutput&) {}
void WriteMgtLinkProperties(MgtOutput&) {}
void WriteMgtLinks(MgtOutput&) {}
void WriteMgtSprings(MgtOutput&) {}
void WriteMgtElasticLinks(MgtOutput&) {}
void WriteMgtNodalMasses(MgtOutput&) {}
void WriteMgtRigidLinks(MgtOutput&) {}
void WriteMgtOffsets(MgtOutput&) {}
void WriteMgtReleases(MgtOutput&) {}
void WriteMgtLoadCases(MgtOutput&) {}
void WriteMgtLoadToMass(MgtOutput&) {}
void WriteMgtStagedDeadLoads(MgtOutput&) {}
void WriteMgtDeadLoads(MgtOutput&) {}
void WriteMgtLiveLoads(MgtOutput&) {}
void WriteMgtWindLoads(MgtOutput&) {}
void WriteMgtTemperatureLoads(MgtOutput&) {}
void WriteMgtBucklingControl(MgtOutput&) {}
void WriteMgtSpectrum(MgtOutput&) {}
void WriteMgtEigenControl(MgtOutput&) {}
void WriteMgtStages(MgtOutput&) {}

}  // namespace kvq::midas

namespace {
const kvq::PendingRoutines kPending(
    L"export/midas", {

                         L"WriteMgtStructureGroups", L"WriteMgtBoundaryAndLoadGroups",

                         L"WriteMgtConstraints",      L"WriteMgtLinkProperties",  L"WriteMgtLinks",
                         L"WriteMgtSprings",          L"WriteMgtElasticLinks",    L"WriteMgtNodalMasses",
                         L"WriteMgtRigidLinks",       L"WriteMgtOffsets",         L"WriteMgtReleases",
                         L"WriteMgtLoadCases",        L"WriteMgtLoadToMass",      L"WriteMgtStagedDeadLoads",
                         L"WriteMgtDeadLoads",        L"WriteMgtLiveLoads",       L"WriteMgtWindLoads",
                         L"WriteMgtTemperatureLoads", L"WriteMgtBucklingControl", L"WriteMgtSpectrum",
                         L"WriteMgtEigenControl",     L"WriteMgtStages",
                     });
}  // namespace
