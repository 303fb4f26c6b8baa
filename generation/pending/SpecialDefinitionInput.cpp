// Refreshing the automatic default special definitions.
// Not built yet: each call only notes in the trace that it was reached.
#include "generation/driver/InputSources.h"
#include "plugin/services/FrameTrace.h"

namespace kvqgen {

void RefreshDefaultDefs() { kvqframe::Trace(L"RefreshDefaultDefs"); }

}  // namespace kvqgen
