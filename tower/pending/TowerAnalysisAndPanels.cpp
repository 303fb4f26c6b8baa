// The tower module's docked panels. Not built yet: there is no panel to close.
#include "services/Pending.h"
#include "tower/TowerPanels.h"

void CloseTowPropDispPanel() {}
void CloseBuildOrderGJPanel() {}

namespace {
const kvq::PendingRoutines kPending(L"tower", {L"CloseTowPropDispPanel", L"CloseBuildOrderGJPanel"});
}  // namespace
