// The characteristic wind pressure at a point of the building. Not built yet: it answers 0, as for
// a code edition the wind rules do not know.
#include "services/Pending.h"
#include "wind/Wind.h"

float SpecialWind::CalcWk(int, int, int, float, float) { return 0.0f; }

namespace {
const kvq::PendingRoutines kPending(L"wind", {L"SpecialWind::CalcWk"});
}  // namespace
