// The .mgt section writers not built yet: a pending writer writes nothing.
#include "export/midas/MgtSections.h"
#include "services/Pending.h"

namespace kvq::midas {

void WriteMgtLoadCases(MgtOutput&) {}
void WriteMgtLoadToMass(MgtOutput&) {}
void WriteMgtStagedDeadLoads(MgtOutput&) {}
void WriteMgtDeadLoads(MgtOutput&) {}
void WriteMgtLiveLoads(MgtOutput&) {}
void WriteMgtWindLoads(MgtOutput&) {}
void WriteMgtTemperatureLoads(MgtOutput&) {}
void WriteMgtSpectrum(MgtOutput&) {}

}  // namespace kvq::midas

namespace {
const kvq::PendingRoutines kPending(L"export/midas",
                                   {L"WriteMgtLoadCases", L"WriteMgtLoadToMass", L"WriteMgtStagedDeadLoads",
                                    L"WriteMgtDeadLoads", L"WriteMgtLiveLoads", L"WriteMgtWindLoads",
                                    L"WriteMgtTemperatureLoads", L"WriteMgtSpectrum"});
}  // namespace
