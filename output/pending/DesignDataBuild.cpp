// Building the design data of a generation run. Not built yet: the record set stays as it was made
// (empty, with the hand-over tables).
#include "output/designdata/DesignDataBuild.h"
#include "plugin/services/Pending.h"

void BuildToQelmData(CToQelmData&) {}

namespace {
const kvq::PendingRoutines kPending(L"output", {L"BuildToQelmData"});
}  // namespace
