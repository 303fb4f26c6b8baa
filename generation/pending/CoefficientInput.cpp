// Reading the temperature and live-load-reduction stores.
// Not built yet: each call only notes in the trace that it was reached.
#include "generation/driver/InputSources.h"
#include "plugin/services/FrameTrace.h"

namespace kvqgen {

void LoadTemp() { kvqframe::Trace(L"LoadTemp"); }
void LoadLlco() { kvqframe::Trace(L"LoadLlco"); }
void ComputeLiveLoadReduction() { kvqframe::Trace(L"ComputeLiveLoadReduction"); }

}  // namespace kvqgen
