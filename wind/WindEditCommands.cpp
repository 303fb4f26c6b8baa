// The wind commands that need no pick: the current wind case, clearing all wind data or a case's
// node loads, the direction in which the room shape factors are entered, and the list of the
// custom wind directions.
#include "wind/Wind.h"

#include "building/Parameters.h"
#include "core/ProcessState.h"
#include "host/HostApp.h"
#include "wind/WindDataEdits.h"
#include "wind/WindPanels.h"

#include <algorithm>
#include <vector>

namespace {

constexpr int kCodeSeriesBuildingCode = 2;  // with analysis parameter 223 at 0: cases 411, 421, ...
constexpr int kCodeSeriesParameter = 223;
constexpr int kCustomDirectionCount = 216;
constexpr int kCustomDirectionAngles = 217;

int& CurrentWindCase() {
  static int current = kvq::wind::kFirstWindCase;
  return current;
}

// The custom wind directions (degrees): as many of the angle list's elements (after its count) as
// the direction count says, and as the list has.
std::vector<double> CustomDirectionAngles() {
  const int count = std::max(0, kvqGetPvel(kCustomDirectionCount)->Int());
  std::vector<double> angles;
  const auto& floats = kvqGetPvelFloatTable(kCustomDirectionAngles);
  const auto& ints = kvqGetPvelIntTable(kCustomDirectionAngles);
  for (std::size_t k = 1; k <= static_cast<std::size_t>(count); ++k) {
    if (k < floats.size())
      angles.push_back(floats[k]);
    else if (k < ints.size())
      angles.push_back(ints[k]);
  }
  return angles;
}

const kvq::core::ResetRegistration kResetCase(L"current wind case", kvq::core::ResetOrder::kModule,
                                              [] { CurrentWindCase() = kvq::wind::kFirstWindCase; });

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

void OnCmdWIND_CUSTDIR() {
  EnterWindView();
  kvq::wind::ShowWindDirPanel().Refill(CustomDirectionAngles());
}
