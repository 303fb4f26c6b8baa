// The .mgt section writers not built yet: a pending writer writes nothing.
#include "export/midas/MgtSections.h"
#include "services/Pending.h"

namespace kvq::midas {

void WriteMgtSpectrum(MgtOutput&) {}

}  // namespace kvq::midas

namespace {
const kvq::PendingRoutines kPending(L"export/midas", {L"WriteMgtSpectrum"});
}  // namespace
