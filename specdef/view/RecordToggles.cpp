// What the property panels flip: a beam between coupling beam and ordinary beam, a wall between
// basement exterior wall and no special kind, each with the defaults that depend on the choice.
#include "specdef/DefaultRules.h"
#include "specdef/RuleInputs.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

using namespace kvq::specdef;

namespace {

constexpr int kCouplingStiffnessParameter = 610;
constexpr int kCouplingGradeOfWallsParameter = 119;
constexpr int kRebarRatioParameter = 819;
constexpr int kRebarRatioOfListedFloorsParameter = 821;
constexpr float kLeastExteriorRebarRatio = 0.3f;
constexpr std::int32_t kPerformanceTypeDefault = -3;

}  // namespace

namespace SpecialDefine {

void SBeam::ToggleLinkBeam() {
  if (std::abs(couplingBeam) == 1) {
    couplingRebarForm = 0;
    couplingBeam = 2;
    if (stiffnessFactor < 0) stiffnessFactor = -1.0f;
    if (concreteGrade < 0) concreteGrade = -FloorConcreteGrade(MemberGroup::kBeam);
    return;
  }
  transferBeam = 3;
  couplingBeam = 1;
  if (stiffnessFactor < 0) stiffnessFactor = -FloatParameter(kCouplingStiffnessParameter);
  if (concreteGrade < 0 && IntParameter(kCouplingGradeOfWallsParameter) != 0)
    concreteGrade = -FloorConcreteGrade(MemberGroup::kWall);
  if (performanceType < 0) performanceType = kPerformanceTypeDefault;
}

void SWall::ToggleTypeBits() {
  if (std::abs(wallKind) == 1) {
    wallKind = 3;
    if (verticalRebarRatio >= 0) return;
    const int first = FirstNaturalFloor(CurrentStandardFloor());
    if (first == 0) return;
    verticalRebarRatio =
        -FloatParameter(IsListedRebarRatioFloor(first) ? kRebarRatioOfListedFloorsParameter : kRebarRatioParameter);
    return;
  }
  wallKind = 1;
  if (verticalRebarRatio < 0) verticalRebarRatio = -std::max(std::fabs(verticalRebarRatio), kLeastExteriorRebarRatio);
}

}  // namespace SpecialDefine
