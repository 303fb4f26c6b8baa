// Reading the temperature and live-load-reduction stores.
// Not built yet: each call only notes that it was reached.
#include "generation/driver/InputSources.h"
#include "generation/driver/PendingSteps.h"

namespace kvqgen {

void LoadTemp() { NotePendingStep(L"LoadTemp"); }
void LoadLlco() { NotePendingStep(L"LoadLlco"); }
void ComputeLiveLoadReduction() { NotePendingStep(L"ComputeLiveLoadReduction"); }

}  // namespace kvqgen
