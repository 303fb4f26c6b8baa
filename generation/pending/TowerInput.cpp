// The tower store's reading, automatic analysis and writing.
// Not built yet: each call does nothing.
#include "generation/driver/InputSources.h"
#include "plugin/services/Pending.h"

namespace kvq::gen {

void LoadTowerData() {}
void AutoTowerAnalysis() {}
void SaveTowerData() {}

}  // namespace kvq::gen

namespace {
const kvq::PendingRoutines kPending(L"generation", {L"LoadTowerData", L"AutoTowerAnalysis", L"SaveTowerData"});
}  // namespace
