// The coefficients of single members as for members without any: the live-load gravity
// coefficient of analysis parameter 309 and effective-length coefficients of 1.
#include "coefficients/Coefficients.h"
#include "model/AnalysisHost.h"
#include "plugin/services/Pending.h"

using namespace kvq::model;

namespace {
const kvq::PendingRoutines kPending(L"coefficients", {L"GetLiveGravCoef", L"GetBraceMu"});
}  // namespace

int32_t GetLiveGravCoef(int32_t, int32_t, int32_t, float& coefficient) {
  coefficient = -AnalysisHost().ParameterValue(kLiveMassCoefficientParameter);
  return 0;
}

void GetBraceMu(int32_t, int32_t, double& inPlane, double& outOfPlane) {
  inPlane = 1.0;
  outOfPlane = 1.0;
}
