// The wind commands that need no pick: the current wind case, clearing all wind data or a case's
// node loads, and the direction in which the room shape factors are entered.
#include "wind/Wind.h"

#include "building/Parameters.h"
#include "core/ProcessState.h"
#include "host/HostApp.h"
#include "wind/WindDataEdits.h"

namespace {

constexpr int kFirstWindCase = 101;
constexpr int kCodeSeriesBuildingCode = 2;  // with analysis parameter 223 at 0: cases 411, 421, ...
constexpr int kCodeSeriesParameter = 223;

int& CurrentWindCase() {
  static int current = kFirstWindCase;
  return current;
}

const kvq::core::ResetRegistration kResetCase(L"current wind case", kvq::core::ResetOrder::kModule,
                                              [] { CurrentWindCase() = kFirstWindCase; });

}  // namespace

int WindCaseId(int directionIndex) {
  if (directionIndex == 0) return CurrentWindCase();
  const bool codeSeries =
      QGetBuildingCodeType() == kCodeSeriesBuildingCode && kvqGetPvel(kCodeSeriesParameter)->Int() == 0;
  CurrentWindCase() = codeSeries ? directionIndex * 10 + 401 : directionIndex + 100;
  return CurrentWindCase();
}

void OnCmdWIND_ALLDEL() {
  EnterWindView();
  ClearSpecialWind(GetSpecialWind());
  RedrawWindView();
}

void OnCmdWIND_BZDEL() {
  EnterWindView();
  kvq::wind::ClearCaseNodeLoads(*GetSpecialWind(), WindCaseId(0));
  RedrawWindView();
}

void OnCmdWIND_DIRX() { GetSpecialWind()->DisplayDirection = 1; }
void OnCmdWIND_DIRY() { GetSpecialWind()->DisplayDirection = 2; }
