#include "output/designdata/AnalysisParameters.h"

#include "building/Parameters.h"

#include <cmath>
#include <cstdint>

namespace kvq::output {

namespace {
constexpr std::int32_t kIntParameter = 1;
constexpr std::int32_t kFloatParameter = 2;
constexpr float kIntLimit = 2147483520.0f;  // the largest float below 2^31
}  // namespace

int IntParameter(int number) {
  const PvelRecord* record = kvqGetPvel(number);
  if (record->kind == kIntParameter) return record->Int();
  return record->kind == kFloatParameter ? TruncatedToInt(record->Float()) : 0;
}

float FloatParameter(int number) {
  const PvelRecord* record = kvqGetPvel(number);
  if (record->kind == kFloatParameter) return record->Float();
  return record->kind == kIntParameter ? static_cast<float>(record->Int()) : 0.0f;
}

int TruncatedToInt(float value) {
  if (std::isnan(value)) return 0;
  return static_cast<int>(std::fmax(-kIntLimit, std::fmin(kIntLimit, value)));
}

}  // namespace kvq::output
