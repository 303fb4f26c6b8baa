#include "wind/WindCodeParameters.h"

#include "building/Parameters.h"
#include "core/ProcessState.h"
#include "resources/StringTable.h"
#include "resources/strings/WindStringIds.h"
#include "services/LogManager.h"

#include <set>
#include <utility>

namespace kvq::wind {

namespace {

constexpr int kRoughnessParameter = 201;
constexpr int kExposureParameter = 254;

// The (parameter, value) pairs already reported.
std::set<std::pair<int, int>>& Reported() {
  static std::set<std::pair<int, int>> reported;
  return reported;
}

const kvq::core::ResetRegistration kResetReports(L"wind parameter reports", kvq::core::ResetOrder::kModule,
                                                 [] { Reported().clear(); });

void ReportOnce(int parameter, int value, unsigned int stringId) {
  if (Reported().insert({parameter, value}).second) LogWarning(LoadResString(stringId).GetString(), value);
}

}  // namespace

float AnalysisFloat(int number) { return kvqGetPvel(number)->Float(); }

int AnalysisInt(int number) { return kvqGetPvel(number)->Int(); }

std::optional<int> TerrainCategory() {
  const int code = kvqGetPvel(kRoughnessParameter)->Int();
  if (code >= 20101 && code <= 20104) return code - 20100;
  ReportOnce(kRoughnessParameter, code, kStrWindRoughnessUnknown);
  return std::nullopt;
}

std::optional<CodeType2Exposure> CodeType2ExposureRow() {
  // α and zg of the exposures 25401, 25402 and 25403.
  constexpr CodeType2Exposure kExposures[] = {{7.0, 365.76}, {9.5, 274.32}, {11.5, 213.36}};
  const int code = kvqGetPvel(kExposureParameter)->Int();
  if (code >= 25401 && code <= 25403) return kExposures[code - 25401];
  ReportOnce(kExposureParameter, code, kStrWindExposureUnknown);
  return std::nullopt;
}

void RearmWindParameterReports() { Reported().clear(); }

}  // namespace kvq::wind
