// The default rule of a beam, step by step in the order the later steps rely on.
#include "specdef/DefaultRules.h"
#include "specdef/MemberSteps.h"

#include "building/Parameters.h"

#include <algorithm>
#include <cmath>
#include <span>

using namespace kvq::specdef;

namespace {

constexpr int kRedistributionFactorParameter = 501;
constexpr int kTorsionReductionParameter = 503;
constexpr int kCouplingStiffnessParameter = 610;
constexpr int kMiddleBeamFactorParameter = 611;
constexpr int kGeometryFactorParameter = 630;
constexpr int kGeometryFactorLimitParameter = 631;
constexpr int kEdgeBeamFactorLimitParameter = 663;
constexpr int kCouplingGradeParameter = 703;
constexpr int kCodeFamilyParameter = 101;
constexpr int kCouplingWallGradeParameter = 119;

constexpr int kCodeFamilyGB = 10101;
constexpr int kCodeFamilyDissipative = 10114;

bool Has(const SpecialDefine::SBeam& b, std::uint32_t mark) { return (b.geometryMarks & mark) != 0; }
bool IsCouplingBeam(const SpecialDefine::SBeam& b) { return Magnitude(b.couplingBeam) == 1; }
bool IsTransferBeam(const SpecialDefine::SBeam& b) {
  const auto transfer = Magnitude(b.transferBeam);
  return transfer == 1 || transfer == 2;
}

void Redistribution(SpecialDefine::SBeam& b) {
  if (b.noRedistribution < 0) b.noRedistribution = b.role == kFrameBeam ? -2 : -1;
}

void TransferAndCoupling(SpecialDefine::SBeam& b) {
  if (b.transferBeam <= 0 && Has(b, kCarriesUpperWall)) b.transferBeam = -1;
  if (b.couplingBeam < 0) b.couplingBeam = Has(b, kCouplingBeamCandidate) && !IsTransferBeam(b) ? -1 : -2;
}

void Factors(SpecialDefine::SBeam& b) {
  if (b.redistributionFactor < 0)
    b.redistributionFactor =
        Magnitude(b.noRedistribution) == 1 ? -1.0f : -FloatParameter(kRedistributionFactorParameter);
  if (b.torsionReduction < 0)
    b.torsionReduction =
        b.slabSides == 0 || Has(b, kOnArcGridLine) ? -1.0f : -FloatParameter(kTorsionReductionParameter);
}

// A stiffness factor or limit the project may leave out: absent, it amplifies nothing (1.0). The
// model reader refuses a given one at or below 0.
float FactorParameter(int n) {
  constexpr std::int32_t kAbsent = 0;
  return kvqGetPvel(n)->kind == kAbsent ? 1.0f : FloatParameter(n);
}

// An edge beam's amplification stops at parameter 663.
float EdgeBeamLimited(float factor) {
  const float limit = FactorParameter(kEdgeBeamFactorLimitParameter);
  return factor >= limit ? limit : factor;
}

}  // namespace

std::span<const int> StiffnessFactorParameters(const SpecialDefine::SBeam& b) {
  static constexpr int kCoupling[] = {kCouplingStiffnessParameter};
  static constexpr int kGeometryEdge[] = {kGeometryFactorLimitParameter, kEdgeBeamFactorLimitParameter};
  static constexpr int kGeometry[] = {kGeometryFactorLimitParameter};
  static constexpr int kMiddle[] = {kMiddleBeamFactorParameter};
  static constexpr int kMiddleEdge[] = {kMiddleBeamFactorParameter, kEdgeBeamFactorLimitParameter};
  if (!std::signbit(b.stiffnessFactor)) return {};  // the engineer's (a default is negative, -0 included)
  if (IsCouplingBeam(b)) return kCoupling;
  if (FloatParameter(kGeometryFactorParameter) != 0) {
    if (b.slabSides == 1) return kGeometryEdge;
    return kGeometry;
  }
  if (b.slabSides == 2) return kMiddle;
  if (b.slabSides == 1) return kMiddleEdge;
  return {};
}

namespace {

// Keep in step with StiffnessFactorParameters.
void StiffnessFactor(SpecialDefine::SBeam& b) {
  if (b.stiffnessFactor >= 0) return;
  if (IsCouplingBeam(b)) {
    b.stiffnessFactor = -FactorParameter(kCouplingStiffnessParameter);
  } else if (FloatParameter(kGeometryFactorParameter) != 0) {
    const float factor = std::min(b.geometryStiffnessFactor, FactorParameter(kGeometryFactorLimitParameter));
    b.stiffnessFactor = -(b.slabSides == 1 ? EdgeBeamLimited(factor) : factor);
  } else if (b.slabSides == 2) {
    b.stiffnessFactor = -FactorParameter(kMiddleBeamFactorParameter);
  } else if (b.slabSides == 1) {
    b.stiffnessFactor = -EdgeBeamLimited((FactorParameter(kMiddleBeamFactorParameter) + 1.0f) * 0.5f);
  } else if (b.slabSides == 0) {
    b.stiffnessFactor = -1.0f;
  }
}

void SeismicGrades(SpecialDefine::SBeam& b, int n) {
  if (b.seismicGrade < 1) {
    if (IsCouplingBeam(b)) {
      b.seismicGrade = -IntParameter(kCouplingGradeParameter);
    } else if ((b.role == kSecondaryBeam || b.role == kCantileverSpan) && !IsTransferBeam(b)) {
      b.seismicGrade = kNonSeismicDefault;
    } else {
      b.seismicGrade = DefaultGradeOfMaterial(b.materialKind);
    }
  }
  AdjustDefaultSeismicGrade(n, b.seismicGrade, &b.detailingSeismicGrade);
  if (b.seismicGrade < 1 && b.seismicGrade != kNonSeismicDefault && LowersGradeBelowEmbedLevel(n))
    b.seismicGrade = kGradeFourDefault;
}

void SteelDesignValues(SpecialDefine::SBeam& b) {
  if (b.plasticDissipative < 1) {
    const int family = IntParameter(kCodeFamilyParameter);
    if ((family == kCodeFamilyDissipative && b.dissipativeBeam != 0) || family == kCodeFamilyGB)
      b.plasticDissipative = -1;
  }
  if (b.ductilityClass < 1) b.ductilityClass = DefaultDuctilityClass();
  if (b.widthThicknessClass < 1) b.widthThicknessClass = DefaultWidthThicknessClass();
  if (b.betaE < 0) b.betaE = DefaultBetaE(b.plasticDissipative);
}

void Materials(SpecialDefine::SBeam& b) {
  if (b.materialKind == kReinforcedConcrete) b.steelGrade = 0;
  if (b.materialKind == kSteel) {
    b.concreteGrade = 0.0f;
    SteelDesignValues(b);
  }
  if (b.steelGrade < 1 && b.materialKind > kReinforcedConcrete) b.steelGrade = -FloorSteelGradeCode();
  if (b.concreteGrade <= 0 && (b.materialKind == kReinforcedConcrete || b.materialKind == kSteelReinforcedConcrete)) {
    const bool wallGrade = IntParameter(kCouplingWallGradeParameter) != 0 && IsCouplingBeam(b);
    b.concreteGrade = -FloorConcreteGrade(wallGrade ? MemberGroup::kWall : MemberGroup::kBeam);
  }
}

void EndRestraints(SpecialDefine::SBeam& b) {
  if (b.materialKind == kReinforcedConcrete) {
    if (b.leftEndRestraint < 1) b.leftEndRestraint = Has(b, kEndIOnWallJoint) ? -1 : 0;
    if (b.rightEndRestraint < 1) b.rightEndRestraint = Has(b, kEndJOnWallJoint) ? -1 : 0;
  }
  const bool unsetEnd = b.leftEndRestraint < 1 || b.rightEndRestraint < 1;
  if (b.materialKind == kSteel && unsetEnd && HingesWebMemberEnds(b.trussMemberRole, b.spaceStructureKind)) {
    if (b.leftEndRestraint < 1) b.leftEndRestraint = 1;
    if (b.rightEndRestraint < 1) b.rightEndRestraint = 1;
  }
}

void PerformanceDesign(SpecialDefine::SBeam& b) {
  if (b.frameRoleFlag < 1) b.frameRoleFlag = (b.role & 1u) != 0 ? -1 : -2;
  if (b.performanceType < 0 && Magnitude(b.frameRoleFlag) == 1) b.performanceType = -3;
  if (b.importanceFactor < 0) b.importanceFactor = DefaultImportanceFactor(b.performanceType, b.importanceFactor);
  AdjustPerformanceLevels(&b.performanceLevel);
}

}  // namespace

void BeamDefaultRule(SpecialDefine::SBeam& b, int n) {
  Redistribution(b);
  TransferAndCoupling(b);
  Factors(b);
  StiffnessFactor(b);
  SeismicGrades(b, n);
  Materials(b);
  EndRestraints(b);
  PerformanceDesign(b);
}
