#include "wind/WindCodeParameters.h"

#include "building/Parameters.h"
#include "core/ProcessState.h"
#include "resources/StringTable.h"
#include "resources/strings/WindStringIds.h"
#include "services/LogManager.h"
#include "win/Format.h"

#include <set>
#include <utility>

namespace kvq::wind {

namespace {

constexpr int kRoughnessParameter = 201;
constexpr int kBasicPressureParameter = 202;
constexpr int kEditionParameter = 221;
constexpr int kExposureParameter = 254;

// The (parameter, value) pairs already reported, and the errors' texts in their order.
struct WindParameterReports {
  std::set<std::pair<int, int>> reported;
  std::vector<std::wstring> errors;
};

WindParameterReports& Reports() {
  static WindParameterReports reports;
  return reports;
}

const kvq::core::ResetRegistration kResetReports(L"wind parameter reports", kvq::core::ResetOrder::kModule,
                                                 [] { Reports() = WindParameterReports(); });

void ReportCodeOnce(int parameter, int value, unsigned int stringId) {
  ReportWindParameterError(parameter, value, FormatWide(LoadResString(stringId).GetString(), value));
}

bool ParameterGiven(int number) { return kvqGetPvel(number)->kind != 0; }

}  // namespace

float AnalysisFloat(int number) { return kvqGetPvel(number)->Float(); }

int AnalysisInt(int number) { return kvqGetPvel(number)->Int(); }

std::optional<int> CodeEdition() {
  const int code = kvqGetPvel(kEditionParameter)->Int();
  if (code == kEdition2001 || code == kEdition2012) return code;
  if (ParameterGiven(kEditionParameter))
    ReportCodeOnce(kEditionParameter, code, kStrWindEditionUnknown);
  else
    ReportWindParameterError(kEditionParameter, code, LoadResString(kStrWindEditionMissing).GetString());
  return std::nullopt;
}

std::optional<int> TerrainCategory() {
  const int code = kvqGetPvel(kRoughnessParameter)->Int();
  if (code >= 20101 && code <= 20104) return code - 20100;
  if (ParameterGiven(kRoughnessParameter))
    ReportCodeOnce(kRoughnessParameter, code, kStrWindRoughnessUnknown);
  else
    ReportWindParameterError(kRoughnessParameter, code, LoadResString(kStrWindRoughnessMissing).GetString());
  return std::nullopt;
}

bool CheckWindRunParameters(bool needsEdition) {
  const float w0 = AnalysisFloat(kBasicPressureParameter);
  if (!(w0 >= 0)) {
    ReportWindParameterError(kBasicPressureParameter, kvqGetPvel(kBasicPressureParameter)->Int(),
                             FormatWide(LoadResString(kStrWindBasicPressureNegative).GetString(), w0));
    return false;
  }
  if (w0 == 0) return true;
  // Both are asked, so that both are reported.
  const bool edition = !needsEdition || CodeEdition().has_value();
  const bool terrain = TerrainCategory().has_value();
  return edition && terrain;
}

void ReportWindParameterError(int parameter, int value, const std::wstring& text) {
  if (!Reports().reported.insert({parameter, value}).second) return;
  LogError(L"%s", text.c_str());
  Reports().errors.push_back(text);
}

const std::vector<std::wstring>& WindParameterErrors() { return Reports().errors; }

std::optional<CodeType2Exposure> CodeType2ExposureRow() {
  // α and zg of the exposures 25401, 25402 and 25403.
  constexpr CodeType2Exposure kExposures[] = {{7.0, 365.76}, {9.5, 274.32}, {11.5, 213.36}};
  const int code = kvqGetPvel(kExposureParameter)->Int();
  if (code >= 25401 && code <= 25403) return kExposures[code - 25401];
  ReportCodeOnce(kExposureParameter, code, kStrWindExposureUnknown);
  return std::nullopt;
}

void RearmWindParameterReports() { Reports() = WindParameterReports(); }

}  // namespace kvq::wind
