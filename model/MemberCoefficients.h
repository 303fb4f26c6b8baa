#pragma once
// The engineer's coefficients of single members that the analysis model reads. They are kept by
// the coefficient store, a subsystem above the model, which installs its answers when the module
// is loaded; tests install their own.
#include <cstdint>

namespace kvq::model {

class MemberCoefficientSource {
 public:
  virtual ~MemberCoefficientSource() = default;
  // The live-load gravity coefficient of a member (floor from 1, kind code, host entity): writes it
  // and returns 1; without one writes minus analysis parameter 309 and returns 0.
  virtual int32_t LiveGravCoef(int32_t floor, int32_t kindCode, int32_t hostEntityId, float& coefficient) const = 0;
};

// Installs the source the model asks; the caller keeps it alive while installed. Returns the one
// installed before.
const MemberCoefficientSource* InstallMemberCoefficients(const MemberCoefficientSource* source);

// The live-load gravity coefficient through the installed source (callers take its absolute value).
int32_t LiveGravCoef(int32_t floor, int32_t kindCode, int32_t hostEntityId, float& coefficient);

}  // namespace kvq::model
