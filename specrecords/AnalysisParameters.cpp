#include "specrecords/AnalysisParameters.h"

#include "building/Parameters.h"

#include <cmath>

namespace kvq::specdef {

namespace {
constexpr std::int32_t kIntKind = 1;
constexpr std::int32_t kFloatKind = 2;
constexpr float kIntLimit = 2147483520.0f;  // the largest float below 2^31
}  // namespace

int IntParameter(int n) {
  const PvelRecord* record = kvqGetPvel(n);
  if (record == nullptr) return 0;
  if (record->kind == kIntKind) return record->Int();
  if (record->kind != kFloatKind || std::isnan(record->Float())) return 0;
  return static_cast<int>(std::fmax(-kIntLimit, std::fmin(kIntLimit, record->Float())));
}

float FloatParameter(int n) {
  const PvelRecord* record = kvqGetPvel(n);
  if (record == nullptr) return 0.0f;
  if (record->kind == kIntKind) return static_cast<float>(record->Int());
  return record->kind == kFloatKind ? record->Float() : 0.0f;
}

}  // namespace kvq::specdef
