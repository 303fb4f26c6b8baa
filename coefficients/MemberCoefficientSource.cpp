// The coefficient store answers the analysis model's questions about single members from the
// moment the module is loaded.
#include "coefficients/Coefficients.h"
#include "model/MemberCoefficients.h"

namespace {

class StoreCoefficients final : public kvq::model::MemberCoefficientSource {
 public:
  StoreCoefficients() { kvq::model::InstallMemberCoefficients(this); }
  int32_t LiveGravCoef(int32_t floor, int32_t kindCode, int32_t hostEntityId, float& coefficient) const override {
    return GetLiveGravCoef(floor, kindCode, hostEntityId, coefficient);
  }
};

const StoreCoefficients kStoreCoefficients;

}  // namespace
