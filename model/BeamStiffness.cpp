// The beam's stiffness factors and its weight with end haunches. Defaults the engineer did not
// give are kept negated while the amplification applies, so that it reaches them and nothing else.
#include "host/HostApp.h"
#include "model/AnalysisHost.h"
#include "model/BarStiffness.h"
#include "model/Beam.h"
#include "model/CPMat.h"
#include "model/CPSect.h"
#include "specrecords/SpecialDefinitions.h"

#include <cmath>

using namespace kvq::model;

namespace {
constexpr int kBeamConcreteTorsionParameter = 674;
constexpr int kBeamConcreteBendingParameter = 678;
constexpr int kBeamConcreteUnitWeightParameter = 801;
constexpr int kBeamSteelUnitWeightParameter = 803;
constexpr int32_t kHaunchPropertyType = 27;

// The haunches of a beam's two ends: in elevation, then in plan.
struct HaunchProperty {
  const wchar_t* name;
  bool inPlan;
};
constexpr HaunchProperty kHaunches[] = {
    {L"beamjy1", false}, {L"beamjy1sp", true}, {L"beamjy2", false}, {L"beamjy2sp", true}};

// Volume (mm³) of a haunch as a box; the wedge is half of it. Values the host did not give are 0.
double HaunchBoxVolume(const std::vector<double>& v, bool inPlan, double height, double width) {
  const auto at = [&v](size_t k) { return k < v.size() ? v[k] : 0.0; };
  if (!inPlan) return (at(6) + at(2)) * width * at(1);
  return (at(7) + at(4)) * height * at(3) + (at(6) + at(2)) * height * at(1);
}

float HaunchUnitWeight(const CPMat& material) {
  switch (material.Kind()) {
    case CPMat::kUserDefined: return material.UnitWeight();
    case CPMat::kSteel: return AnalysisParameter(kBeamSteelUnitWeightParameter);
    default: return AnalysisParameter(kBeamConcreteUnitWeightParameter);
  }
}
}  // namespace

void CPBE::ReadSpecialProperties() { stiffFactors = FilledStiffFactors(); }

StiffnessFactors CPBE::FilledStiffFactors() const {
  StiffnessFactors factors = BarRigidityFactors(*this);
  const bool steel = IsSteelBar(*this);
  if (QGetBuildingCodeType() != 0) {
    if (steel) {
      ApplySteelCodeDefaults(factors);
    } else {
      if (factors[kTorsionFactor] < 0.0f) factors[kTorsionFactor] = AnalysisParameter(kBeamConcreteTorsionParameter);
      if (factors[kBending2Factor] < 0.0f) factors[kBending2Factor] = -AnalysisParameter(kBeamConcreteBendingParameter);
      if (factors[kBending3Factor] < 0.0f) factors[kBending3Factor] = -AnalysisParameter(kBeamConcreteBendingParameter);
    }
  } else if (steel && hostEntityId != 0 && PortalFrameDefaultsOn()) {
    SpecialDefine::SBeam definition;
    GetSBeam(hostEntityId, definition);
    if (std::abs(definition.plasticDissipative) == 1) ApplyPortalFrameDefaults(factors);
  }
  if (couplingBeam == 0) {
    // A composite beam keeps its I2 unamplified; its definition is read only where that matters.
    if (factors[kBending2Factor] < 0.0f && !IsCompositeBeam(hostEntityId)) factors[kBending2Factor] *= stiffAmplify;
    if (factors[kBending3Factor] < 0.0f) factors[kBending3Factor] *= stiffAmplify;
  }
  ApplyBendingMultipliers(factors, *this);
  MakeFactorsAbsolute(factors);
  return factors;
}

float CPBE::SelfWeight() const {
  float weight = CPBar::SelfWeight();
  // A haunch's weight needs the beam's material: a beam without one weighs nothing.
  if (section == nullptr || material == nullptr || hostEntityId == 0) return weight;
  const geSect* sect = GetMemberSect(*section);
  if (sect == nullptr || sect->ShapeType() != kShapeRect) return weight;
  const double height = sect->H();
  const double width = sect->B();
  for (const HaunchProperty& haunch : kHaunches) {
    LayerProperty property;
    if (!AnalysisHost().GetLayerProperty(hostEntityId, haunch.name, property)) continue;
    if (property.typeCode != kHaunchPropertyType || property.values.empty()) continue;
    const double volume = HaunchBoxVolume(property.values, haunch.inPlan, height, width);
    weight += static_cast<float>(volume * 1e-9 * 0.5 * HaunchUnitWeight(*material));
  }
  return weight;
}
