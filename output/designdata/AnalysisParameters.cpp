#include "output/designdata/AnalysisParameters.h"

#include <cmath>

namespace kvq::output {

namespace {
constexpr float kIntLimit = 2147483520.0f;  // the largest float below 2^31
}  // namespace

int TruncatedToInt(float value) {
  if (std::isnan(value)) return 0;
  return static_cast<int>(std::fmax(-kIntLimit, std::fmin(kIntLimit, value)));
}

}  // namespace kvq::output
