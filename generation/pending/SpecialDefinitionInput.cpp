// Refreshing the automatic default special definitions.
// Not built yet: each call does nothing.
#include "generation/driver/InputSources.h"
#include "plugin/services/Pending.h"

namespace kvq::gen {

void RefreshDefaultDefs() {}

}  // namespace kvq::gen

namespace {
const kvq::PendingRoutines kPending(L"generation", {L"RefreshDefaultDefs"});
}  // namespace
