// The automatic tower analysis and the tower module's docked panels. Not built yet: the analysis
// leaves the tower data as it is (when built, it marks the data as the project's, which is then
// saved), and there is no panel to close.
#include "services/Pending.h"
#include "tower/Tower.h"
#include "tower/TowerPanels.h"

void StructureTowerInfo::CPTowPre::AutoTowerAnalysis() {}
void CloseTowPropDispPanel() {}
void CloseBuildOrderGJPanel() {}

namespace {
const kvq::PendingRoutines kPending(L"tower", {L"CPTowPre::AutoTowerAnalysis", L"CloseTowPropDispPanel",
                                               L"CloseBuildOrderGJPanel"});
}  // namespace
