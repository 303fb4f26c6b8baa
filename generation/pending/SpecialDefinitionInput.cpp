// Refreshing the automatic default special definitions.
// Not built yet: each call only notes that it was reached.
#include "generation/driver/InputSources.h"
#include "generation/driver/PendingSteps.h"

namespace kvqgen {

void RefreshDefaultDefs() { NotePendingStep(L"RefreshDefaultDefs"); }

}  // namespace kvqgen
