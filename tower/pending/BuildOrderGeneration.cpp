// The automatic construction order. Not built yet: the floors' construction steps stay as the
// parameter store holds them.
#include "services/Pending.h"
#include "tower/Tower.h"

void StructureTowerInfo::CPTowPre::GenBuildOrder() {}

namespace {
const kvq::PendingRoutines kPending(L"tower", {L"CPTowPre::GenBuildOrder"});
}  // namespace
