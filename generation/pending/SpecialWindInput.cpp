// Reading the special-wind data and the automatic wind of all floors.
// Not built yet: each call only notes that it was reached.
#include "generation/driver/InputSources.h"
#include "generation/driver/PendingSteps.h"

namespace kvqgen {

void LoadSpecialWind() { NotePendingStep(L"LoadSpecialWind"); }
void AutoWindAllFloors() { NotePendingStep(L"AutoWindAllFloors"); }

}  // namespace kvqgen
