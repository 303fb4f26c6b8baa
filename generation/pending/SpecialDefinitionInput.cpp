// Refreshing the automatic default special definitions.
// Not built yet: each call does nothing.
#include "generation/driver/InputSources.h"
#include "plugin/services/Pending.h"

namespace kvqgen {

void RefreshDefaultDefs() {}

}  // namespace kvqgen

namespace {
const kvq::PendingRoutines kPending(L"generation", {L"RefreshDefaultDefs"});
}  // namespace
