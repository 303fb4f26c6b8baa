#include "wind/FactorSupport.h"

#include "resources/StringTable.h"
#include "resources/strings/WindStringIds.h"
#include "services/LogManager.h"
#include "wind/WindFactors.h"
#include "wind/WindLog.h"

#include <cmath>

namespace kvq::wind {

void LogFactor(const wchar_t* name, double value) { WriteWindLog(L"    %-16s%g", name, value); }

int CategoryColumn(int category) { return category >= 1 && category <= 4 ? category - 1 : 0; }

double RoughnessExponent(int category) {
  constexpr double kAlpha[] = {0.12, 0.15, 0.22, 0.30};
  return kAlpha[CategoryColumn(category)];
}

bool InputsPositive(const wchar_t* routine, std::initializer_list<NamedInput> inputs) {
  for (const NamedInput& input : inputs) {
    if (input.value > 0) continue;
    LogWarning(LoadResString(kStrWindFactorInputNotPositive).GetString(), routine, input.name, input.value);
    return false;
  }
  return true;
}

bool ResultFinite(const wchar_t* routine, double value) {
  if (std::isfinite(value)) return true;
  LogWarning(LoadResString(kStrWindFactorNotFinite).GetString(), routine);
  return false;
}

double CantileverShape(double z, double height) {
  if (height <= 0) return 1;
  const double h = height;
  return (6 * z * z * h * h - 4 * z * z * z * h + z * z * z * z) / (3 * h * h * h * h);
}

double TopWindSpeed(double height, double w0, int category) {
  return std::sqrt(2000 * HeightFactor2012(height, category) * w0 / 1.25);
}

}  // namespace kvq::wind
