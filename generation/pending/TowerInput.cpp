// The tower store's reading, automatic analysis and writing.
// Not built yet: each call only notes that it was reached.
#include "generation/driver/InputSources.h"
#include "generation/driver/PendingSteps.h"

namespace kvqgen {

void LoadTowerData() { NotePendingStep(L"LoadTowerData"); }
void AutoTowerAnalysis() { NotePendingStep(L"AutoTowerAnalysis"); }
void SaveTowerData() { NotePendingStep(L"SaveTowerData"); }

}  // namespace kvqgen
