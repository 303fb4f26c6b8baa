#include "output/designdata/MemberRules.h"

#include "output/designdata/AnalysisParameters.h"
#include "output/designdata/BuildContext.h"

#include "building/BuildingModel.h"
#include "building/ModelRelationData.h"
#include "building/Properties.h"
#include "coefficients/Coefficients.h"
#include "model/CPLoad.h"
#include "specrecords/SpecialDefinitions.h"
#include "tower/Tower.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace kvq::output {

namespace {

constexpr int kPropertyInt = 3;
constexpr int kUnsetLayerValue = 999;  // a floor value above this is unset
constexpr int kBeamConcreteParameter = 709;
constexpr int kColumnConcreteParameter = 710;

// Places in the tower's rebar codes: column, beam and wall longitudinal bars, then column, beam,
// edge-member stirrups, wall horizontal and vertical bars.
struct TowerRebarPlaces {
  int main;
  int stirrup;
};
TowerRebarPlaces TowerRebarPlacesOf(int kind) {
  switch (kind) {
    case kBeamKind: return {1, 4};
    case kWallKind: return {2, 6};
    default: return {0, 3};  // columns and braces
  }
}

// The member's "RebarLevel" when the host holds it as an int.
bool RebarLevelOverride(int kind, const CPObj& member, int32_t& code) {
  if (member.hostEntityId == 0) return false;
  int type = 0, value = 0, count = 0;
  double number = 0.0;
  if (!kvqGetLayerProperty(member.hostEntityId, L"RebarLevel", &type, &value, &number, &count) || type != kPropertyInt)
    return false;
  code = RebarGradeCode(kind, value);
  return true;
}

// A value of the floor's layer parameters; a floor or value the host does not give counts as unset.
int32_t LayerValue(int standardFloor, int place) {
  const ModelRelationData& relations = *Get();
  if (relations.project == nullptr || standardFloor < 1 ||
      standardFloor > static_cast<int>(relations.project->standardFloors.size()))
    return kUnsetLayerValue + 1;
  const std::vector<int32_t>& values = relations.project->standardFloors[standardFloor - 1].layerPara;
  return place < static_cast<int>(values.size()) ? values[place] : kUnsetLayerValue + 1;
}

}  // namespace

RebarCodes MemberRebarCodes(int kind, const CPObj& member, const StructureTowerInfo::STow* tower) {
  // The host's floor records carry no rebar levels of their own: the kind's default applies.
  RebarCodes codes{RebarGradeCode(kind, 0), RebarGradeCode(kind, 0)};
  RebarLevelOverride(kind, member, codes.main);
  if (tower == nullptr) return codes;
  const TowerRebarPlaces places = TowerRebarPlacesOf(kind);
  if (tower->nRebar[places.main] != 0) codes.main = std::abs(tower->nRebar[places.main]);
  RebarLevelOverride(kind, member, codes.main);
  if (tower->nRebar[places.stirrup] != 0) codes.stirrup = std::abs(tower->nRebar[places.stirrup]);
  return codes;
}

int32_t SeismicGrade(int32_t definition, const StructureTowerInfo::STow* tower, int32_t towerValue) {
  if (definition >= 1 || tower == nullptr || towerValue == 0) return std::abs(definition);
  return std::abs(towerValue);
}

int32_t SeismicGradeInZone(int32_t definition, const StructureTowerInfo::STow* tower, int32_t towerValue) {
  constexpr int32_t kSpecialGradeOne = 70101;
  if (definition >= 1 || tower == nullptr || towerValue == 0) return std::abs(definition);
  return std::max(kSpecialGradeOne, std::abs(towerValue) - 1);
}

float FloorConcreteGrade(const BuildContext& context, int floor, int kind) {
  const bool beam = kind == kBeamKind;
  const int32_t value = LayerValue(context.StandardFloor(floor), beam ? 0 : 2);
  if (value > kUnsetLayerValue) return FloatParameter(beam ? kBeamConcreteParameter : kColumnConcreteParameter);
  return static_cast<float>(value) / 10.0f;
}

void AppendTemperatureLoads(const std::vector<kvq::model::CaseLoad<CPLoadLn>>& loads,
                            std::vector<std::pair<int32_t, float>>& temperatureLoads) {
  for (const auto& [loadCase, load] : loads) {
    const int32_t code = std::abs(loadCase);
    if (load != nullptr && (code == 8 || code == 9 || code == 40))
      temperatureLoads.emplace_back(code, load->points[0][CPLoadLn::kValue]);
  }
}

MemberExtras MemberExtrasOf(const BuildContext& context, int kind, const CPObj& member,
                            const std::vector<std::pair<int32_t, float>>& temperatureLoads) {
  MemberExtras extras;
  float coefficient = 1.0f;
  if (GetLiveReduceCoef(member.floor, kind, member.hostEntityId, coefficient))
    extras.liveReduce = std::fabs(coefficient);
  coefficient = 1.0f;
  if (GetLiveGravCoef(member.floor, kind, member.hostEntityId, coefficient)) extras.liveGrav = std::fabs(coefficient);

  for (const auto& [code, value] : temperatureLoads) {
    if (code == 8) extras.case8Load = value;
    if (code == 9) extras.case9Load = value;
    if (code == 40) extras.case40Load = TruncatedToInt(value);
  }

  float rating = 0.0f, thermal = 0.0f, thickness = 0.0f, sectionFactor = 0.0f;
  int coating = 0;
  if (TemperatureLoad::GetTemperatureStore()->GetFireProtection(member.floor, member.hostEntityId, &rating, &coating,
                                                                &thermal, &thickness, &sectionFactor)) {
    extras.fireNo = coating;
    extras.fire = {static_cast<int32_t>(std::lround(rating)), static_cast<int32_t>(std::lround(thermal)),
                   static_cast<int32_t>(std::lround(thickness)), static_cast<int32_t>(std::lround(sectionFactor))};
  }

  std::vector<std::pair<int32_t, float>> factors;
  GetCustCaseReduce(member.floor, kind, member.hostEntityId, factors);
  for (const auto& [loadCase, factor] : factors) extras.caseFactors.push_back({static_cast<float>(loadCase), factor});

  extras.aHwRatio = GetBeClAHw(context.StandardFloor(member.floor), member.hostEntityId);
  return extras;
}

int32_t BarRigOf(const std::shared_ptr<SpecialDefine::SBarRig>& definition, BarRigValues& values) {
  if (!definition) return 0;
  values.A = TruncatedToInt(definition->A);
  values.GA2 = TruncatedToInt(definition->GA2);
  values.GA3 = TruncatedToInt(definition->GA3);
  values.GJ = TruncatedToInt(definition->GJ);
  values.I2 = definition->I2;
  values.I3 = definition->I3;
  return 1;
}

std::array<int32_t, 4> DigitClasses(int32_t value) {
  const auto classOf = [](int digit) -> int32_t {
    if (digit == 2 || digit == 4) return 1;
    if (digit == 1 || digit == 3) return 2;
    return 0;
  };
  const int64_t magnitude = std::llabs(static_cast<int64_t>(value));
  return {classOf(static_cast<int>(magnitude % 10)), classOf(static_cast<int>(magnitude / 100 % 10)),
          classOf(static_cast<int>(magnitude / 10 % 10)), classOf(static_cast<int>(magnitude / 1000 % 10))};
}

}  // namespace kvq::output
