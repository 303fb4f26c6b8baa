// What the definition view's commands use and is not built yet: the space-type pick, which redraws
// each picked member's label through the per-member refresh.
#include "plugin/services/Pending.h"
#include "specdef/SpecDef.h"

void SpaceTypeSet(int) { ::kvq::ReportUnavailable(L"SpaceTypeSet"); }

namespace {
const ::kvq::PendingRoutines kPendingView(L"specdef", {L"SpaceTypeSet"});
}  // namespace
