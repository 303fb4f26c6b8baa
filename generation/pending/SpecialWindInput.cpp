// Reading the special-wind data and the automatic wind of all floors.
// Not built yet: each call only notes in the trace that it was reached.
#include "generation/driver/InputSources.h"
#include "plugin/services/FrameTrace.h"

namespace kvqgen {

void LoadSpecialWind() { kvqframe::Trace(L"LoadSpecialWind"); }
void AutoWindAllFloors() { kvqframe::Trace(L"AutoWindAllFloors"); }

}  // namespace kvqgen
