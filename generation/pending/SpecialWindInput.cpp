// Reading the special-wind data and the automatic wind of all floors.
// Not built yet: each call does nothing.
#include "generation/driver/InputSources.h"
#include "plugin/services/Pending.h"

namespace kvq::gen {

void LoadSpecialWind() {}
void AutoWindAllFloors() {}

}  // namespace kvq::gen

namespace {
const kvq::PendingRoutines kPending(L"generation", {L"LoadSpecialWind", L"AutoWindAllFloors"});
}  // namespace
