// The sub-module stores the input stage brings up to date, each through its own subsystem.
#include "generation/driver/InputSources.h"

#include "coefficients/Coefficients.h"
#include "specdef/SpecDef.h"
#include "tower/Tower.h"
#include "wind/Wind.h"

namespace kvq::gen {

void LoadTowerData() { GetTowerData()->LoadTowerData(); }
void AutoTowerAnalysis() { GetTowerData()->AutoTowerAnalysis(); }
// Tower data that was neither read nor built is not the project's: saving it would empty the
// stored section.
void SaveTowerData() { kvq::tower::SaveProjectTowerData(); }
void RefreshDefaultDefs() { ::RefreshDefaultDefs(); }
void LoadSpecialWind() { SpecialWind::Load(); }
void AutoWindAllFloors() { ::AutoWindAllFloors(GetSpecialWind()); }
void LoadTemp() { TemperatureLoad::GetTemperatureStore()->LoadTemp(); }
void LoadLlco() { LiveLoadReduce::LoadLlco(LiveLoadReduce::GetLLReduceStore()); }
void ComputeLiveLoadReduction() { LiveLoadReduce::ComputeLiveLoadReduction(LiveLoadReduce::GetLLReduceStore()); }

}  // namespace kvq::gen
