// The handler of releasemem until the analysis data store's own subsystem defines it (a weak
// definition: the store's own one takes its place at link time).
#include "plugin/AnalysisStoreLink.h"
#include "plugin/CommandHandlers.h"

__attribute__((weak)) void ReleaseAnalysisData() { kvqframe::ReleaseAnalysisStore(); }
