// Reading the temperature and live-load-reduction stores.
// Not built yet: each call does nothing.
#include "generation/driver/InputSources.h"
#include "plugin/services/Pending.h"

namespace kvq::gen {

void LoadTemp() {}
void LoadLlco() {}
void ComputeLiveLoadReduction() {}

}  // namespace kvq::gen

namespace {
const kvq::PendingRoutines kPending(L"generation", {L"LoadTemp", L"LoadLlco", L"ComputeLiveLoadReduction"});
}  // namespace
