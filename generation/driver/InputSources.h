#pragma once
// The sub-module stores that the input stage brings up to date before it reads the model, one call
// per operation. Each forwards to the store's own subsystem (towers, special definitions, special
// wind, temperature, live-load reduction).
namespace kvq::gen {

void LoadTowerData();             // CPTowPre::LoadTowerData on GetTowerData()
void AutoTowerAnalysis();         // CPTowPre::AutoTowerAnalysis
void SaveTowerData();             // CPTowPre::SaveTowerData, when the data is the project's
void RefreshDefaultDefs();        // the automatic default special definitions of every floor
void LoadSpecialWind();           // SpecialWind::Load
void AutoWindAllFloors();         // AutoWindAllFloors on GetSpecialWind()
void LoadTemp();                  // LoadTemp on the temperature store
void LoadLlco();                  // LoadLlco on GetLLReduceStore()
void ComputeLiveLoadReduction();  // ComputeLiveLoadReduction on the same store

}  // namespace kvq::gen
