// The tower store's reading, automatic analysis and writing.
// Not built yet: each call only notes in the trace that it was reached.
#include "generation/driver/InputSources.h"
#include "plugin/services/FrameTrace.h"

namespace kvqgen {

void LoadTowerData() { kvqframe::Trace(L"LoadTowerData"); }
void AutoTowerAnalysis() { kvqframe::Trace(L"AutoTowerAnalysis"); }
void SaveTowerData() { kvqframe::Trace(L"SaveTowerData"); }

}  // namespace kvqgen
