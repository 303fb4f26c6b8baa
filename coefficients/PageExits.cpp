// What the frame runs when the engineer leaves the pages of the three stores: the store is saved
// when it was brought up to date from the project (a store that never was holds nothing of the
// project's and would empty its section), and the view is left. The effective-length store is
// then destroyed; the other two stay until the library is unloaded.
#include "coefficients/Coefficients.h"
#include "services/ModeView.h"

void OnQuitClmuModule() {
  ColumnCalcLengthCoef::CColMuStore* store = ColumnCalcLengthCoef::GetColMuStore();
  if (store->fromProject) ColumnCalcLengthCoef::SaveClmu(store);
  ColumnCalcLengthCoef::FreeColMuStore();
  kvq::services::LeaveModeView();
}

void OnQuitTempModule() {
  TemperatureLoad::CVornTemp* store = TemperatureLoad::GetTemperatureStore();
  if (store->fromProject) store->SaveTemp();
  kvq::services::LeaveModeView();
}

void OnQuitLlcoModule() {
  LiveLoadReduce::CVornLLReduce* store = LiveLoadReduce::GetLLReduceStore();
  if (store->fromProject) LiveLoadReduce::SaveLlco(store);
  kvq::services::LeaveModeView();
}
