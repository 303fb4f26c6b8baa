#include "model/BarStiffness.h"

#include "model/AnalysisHost.h"
#include "model/CPMat.h"
#include "model/CPSect.h"
#include "specrecords/SpecialDefinitions.h"

#include <cmath>
#include "services/Pi.h"

namespace kvq::model {

namespace {
constexpr int kSteelAxialParameter = 677;
constexpr int kSteelBendingParameter = 676;
constexpr int kPortalFrameSwitchParameter = 1609;
constexpr int kPortalFrameBendingParameter = 1612;
constexpr int kPortalFrameAxialParameter = 1613;
using kvq::kPi;
constexpr double kSteelModulus = 206000.0;
constexpr double kSteelShearModulus = 79000.0;
constexpr double kConcreteShearRatio = 0.4;

void DefaultWhenUnset(float& factor, float value) {
  if (factor < 0.0f) factor = value;
}

// The encased steel of a filled-tube composite section; null for any other section.
const geEncasedSteel* FilledTubeSteel(const geSect* sect) {
  if (sect == nullptr) return nullptr;
  if (sect->ShapeType() != kShapeRectEncasedPipe && sect->ShapeType() != kShapeCircleEncasedPipe) return nullptr;
  const geEncasedSteel* steel = sect->EncasedSteel();
  return steel && !steel->IsEmpty() ? steel : nullptr;
}
}  // namespace

StiffnessFactors BarRigidityFactors(const CPBar& bar) {
  StiffnessFactors factors{-1.0f, -1.0f, -1.0f, -1.0f, -1.0f, -1.0f};
  SpecialDefine::SBarRig given;
  if (bar.hostEntityId != 0 && GetSBarRig(bar.hostEntityId, given)) {
    factors = {given.A, given.GA2, given.GA3, given.GJ, given.I2, given.I3};
  }
  return factors;
}

bool IsSteelBar(const CPBar& bar) { return bar.material != nullptr && bar.material->Kind() == CPMat::kSteel; }

void ApplySteelCodeDefaults(StiffnessFactors& factors) {
  DefaultWhenUnset(factors[kAxialFactor], -AnalysisParameter(kSteelAxialParameter));
  DefaultWhenUnset(factors[kBending2Factor], -AnalysisParameter(kSteelBendingParameter));
  DefaultWhenUnset(factors[kBending3Factor], -AnalysisParameter(kSteelBendingParameter));
}

void ApplyPortalFrameDefaults(StiffnessFactors& factors) {
  DefaultWhenUnset(factors[kAxialFactor], -AnalysisParameter(kPortalFrameAxialParameter));
  DefaultWhenUnset(factors[kBending2Factor], -AnalysisParameter(kPortalFrameBendingParameter));
  DefaultWhenUnset(factors[kBending3Factor], -AnalysisParameter(kPortalFrameBendingParameter));
}

bool PortalFrameDefaultsOn() { return static_cast<int>(AnalysisParameter(kPortalFrameSwitchParameter)) != 0; }

void ApplyBendingMultipliers(StiffnessFactors& factors, const CPBar& bar) {
  if (bar.factorI3 <= 1.0f && bar.factorI2 <= 1.0f) return;
  factors[kBending2Factor] *= bar.factorI2;
  factors[kBending3Factor] *= bar.factorI3;
}

void ApplyCompositeRatios(StiffnessFactors& factors, const CompositeRatios& ratios) {
  factors[kAxialFactor] *= ratios[0];
  factors[kBending2Factor] *= ratios[1];
  factors[kBending3Factor] *= ratios[2];
  factors[kShear2Factor] *= ratios[3];
  factors[kShear3Factor] *= ratios[3];
}

void MakeFactorsAbsolute(StiffnessFactors& factors) {
  for (float& factor : factors) factor = std::fabs(factor);
}

void UpdateCompositeRatios(const CPBar& bar, float innerGrade, std::shared_ptr<CompositeRatios>& ratios) {
  if (bar.section == nullptr || bar.material == nullptr) return;
  const geEncasedSteel* steel = FilledTubeSteel(GetMemberSect(*bar.section));
  if (steel == nullptr) return;
  if (innerGrade < 0.001f || innerGrade == bar.material->concreteGrade) return;
  const double steelArea = steel->A();
  const double core = steel->Hw();
  const double steelI = steel->I();
  const double steelI2 = steel->I2();
  const double area = GetMemberSectAc(*bar.section);
  const double ic = GetMemberSectIc(*bar.section);
  const double ic2 = GetMemberSectIc2(*bar.section);
  const double ec = bar.material->ElasticModulus();
  const double ei = ConcreteElasticModulus(innerGrade);
  if (ec * area == 0.0 || ec * ic == 0.0 || ec * ic2 == 0.0) return;
  const double coreArea = core * core * kPi * 0.25;
  const double coreI = core * kPi * core * core * core * 0.015625;
  if (!ratios) ratios = std::make_shared<CompositeRatios>();
  // The axial ratio in single precision, the others in double.
  const float fa = static_cast<float>(area), fs = static_cast<float>(steelArea), fo = static_cast<float>(coreArea);
  const float fec = static_cast<float>(ec), fei = static_cast<float>(ei);
  (*ratios)[0] = (fs * 206000.0f + fei * fo + fec * (fa - fs - fo)) / (fec * fa);
  (*ratios)[1] = static_cast<float>((steelI * kSteelModulus + ei * coreI + ec * (ic - steelI - coreI)) / (ec * ic));
  (*ratios)[2] = static_cast<float>((steelI2 * kSteelModulus + ei * coreI + ec * (ic2 - steelI2 - coreI)) / (ec * ic2));
  (*ratios)[3] = static_cast<float>((ei * coreArea * kConcreteShearRatio + steelArea * kSteelShearModulus +
                                     ec * (area - steelArea - coreArea) * kConcreteShearRatio) /
                                    (ec * area * kConcreteShearRatio));
}

bool HasFilledTubeSection(const CPBar& bar) {
  return bar.section != nullptr && bar.material != nullptr && FilledTubeSteel(GetMemberSect(*bar.section)) != nullptr;
}

}  // namespace kvq::model
