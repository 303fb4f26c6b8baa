// The member panel of the construction-order view. Not built yet: there is no panel to close.
#include "services/Pending.h"
#include "tower/TowerPanels.h"

void CloseBuildOrderGJPanel() {}

namespace {
const kvq::PendingRoutines kPending(L"tower", {L"CloseBuildOrderGJPanel"});
}  // namespace
