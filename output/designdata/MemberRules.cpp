#include "output/designdata/MemberRules.h"

#include "output/designdata/AnalysisParameters.h"
#include "output/designdata/BuildContext.h"
#include "output/designdata/FloorLayer.h"

#include "building/BuildingModel.h"
#include "building/ModelRelationData.h"
#include "coefficients/Coefficients.h"
#include "model/CPLoad.h"
#include "resources/StringTable.h"
#include "resources/strings/OutputStringIds.h"
#include "services/LogManager.h"
#include "specrecords/SpecialDefinitions.h"
#include "tower/Tower.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>

namespace kvq::output {

namespace {

constexpr int kBeamConcreteParameter = 709;
constexpr int kColumnConcreteParameter = 710;
constexpr int kConcreteGradeParameter = 701;
constexpr int kSteelGradeParameter = 702;
constexpr int kWallGradeParameter = 703;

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

int32_t ProjectSeismicGradeOf(BuildContext& context, ProjectGrade which) {
  constexpr int32_t kNonSeismic = 70106;
  int parameter = 0;
  switch (which) {
    case ProjectGrade::kConcrete: parameter = kConcreteGradeParameter; break;
    case ProjectGrade::kSteel: parameter = kSteelGradeParameter; break;
    case ProjectGrade::kWall: parameter = kWallGradeParameter; break;
    case ProjectGrade::kNonSeismic: return kNonSeismic;
  }
  const int32_t grade = std::abs(IntParameter(parameter));
  if (IsSeismicGradeCode(grade)) return grade;
  if (context.reportedGradeParameters.insert(parameter).second)
    LogWarning(LoadResString(kStrDesignDataNoDefaultSeismicGrade), parameter, IntParameter(parameter));
  return kNonSeismic;
}

float FloorConcreteGradeOf(int standardFloor, int kind) {
  const bool beam = kind == kBeamKind;
  const int32_t value = FloorLayerValue(standardFloor, beam ? 0 : 2);
  if (value > kUnsetLayerValue) return FloatParameter(beam ? kBeamConcreteParameter : kColumnConcreteParameter);
  return static_cast<float>(value) / 10.0f;
}

}  // namespace

RebarCodes MemberRebarCodes(const BuildContext& context, int kind, const CPObj& member,
                            const StructureTowerInfo::STow* tower, std::optional<int32_t> ownLevel) {
  const int standardFloor = context.StandardFloor(member.floor);
  // The floor's codes of a kind are the same for all its members: found once each.
  const std::pair<int32_t, int32_t>& floorCodes = context.floorRebarCodes.Of({kind, standardFloor}, [&] {
    const RebarLevelPlaces levels = FloorRebarLevelPlaces(kind);
    return std::pair{RebarGradeCode(kind, FloorLayerValue(standardFloor, levels.main)),
                     RebarGradeCode(kind, FloorLayerValue(standardFloor, levels.stirrup))};
  });
  RebarCodes codes{floorCodes.first, floorCodes.second};
  // The tower's codes replace the floor's; the member's own rebar level comes before both.
  if (tower != nullptr) {
    const TowerRebarPlaces places = TowerRebarPlacesOf(kind);
    if (tower->nRebar[places.main] != 0) codes.main = std::abs(tower->nRebar[places.main]);
    if (tower->nRebar[places.stirrup] != 0) codes.stirrup = std::abs(tower->nRebar[places.stirrup]);
  }
  if (ownLevel) codes.main = RebarGradeCode(kind, *ownLevel);
  return codes;
}

kvq::specdef::MemberProperties MemberPropertiesOf(const kvq::specdef::MemberPropertyReader& reader,
                                                  const CPObj& member) {
  return member.hostEntityId != 0 ? reader.Find(member.hostEntityId) : kvq::specdef::MemberProperties{};
}

SeismicGrades MemberSeismicGrades(BuildContext& context, int32_t definitionGrade, int32_t definitionDetailing,
                                  const GradeDefaults& defaults, int floor) {
  constexpr int32_t kSpecialGradeOne = 70101;
  const auto raised = [&](int32_t grade) { return defaults.raised ? std::max(kSpecialGradeOne, grade - 1) : grade; };
  // A definition's default that is a grade code was completed by the default rules and stays.
  const auto fromDefault = [&](int32_t definition, int32_t towerValue, auto fallback) -> int32_t {
    if (definition >= 1) return definition;
    if (towerValue != 0) return raised(std::abs(towerValue));
    if (IsSeismicGradeCode(std::abs(definition))) return std::abs(definition);
    return fallback();
  };
  SeismicGrades grades;
  grades.grade = fromDefault(definitionGrade, defaults.towerGrade,
                             [&] { return raised(ProjectSeismicGrade(context, defaults.project)); });
  grades.detailing = fromDefault(definitionDetailing, defaults.towerDetailingGrade, [&] {
    return context.defaultDetailingGrades.Of({floor, grades.grade}, [&] {
      int detailing = -1;
      AdjustDefaultSeismicGrade(floor, grades.grade, &detailing);
      return std::abs(detailing);
    });
  });
  return grades;
}

GradeDefaults TowerGradeDefaults(const StructureTowerInfo::STow* tower, bool steelGrades, int place) {
  GradeDefaults defaults;
  if (tower == nullptr) return defaults;
  defaults.towerGrade = steelGrades ? tower->nSteelKZ[place] : tower->nKZ[place];
  defaults.towerDetailingGrade = steelGrades ? tower->nSteelKZGZ[place] : tower->nKZGZ[place];
  return defaults;
}

int32_t ProjectSeismicGrade(BuildContext& context, ProjectGrade which) {
  std::optional<int32_t>& known = context.projectSeismicGrades.at(static_cast<std::size_t>(which));
  if (!known) known = ProjectSeismicGradeOf(context, which);
  return *known;
}

float FloorConcreteGrade(const BuildContext& context, int floor, int kind) {
  const int standardFloor = context.StandardFloor(floor);
  return context.floorConcreteGrades.Of({kind, standardFloor}, [&] { return FloorConcreteGradeOf(standardFloor, kind); });
}


float FloorWallConcreteGrade(const BuildContext& context, int floor) {
  constexpr int kWallGradeAt = 1;
  constexpr float kWithoutFloorGrade = 30.0f;
  const int32_t value = FloorLayerValue(context.StandardFloor(floor), kWallGradeAt);
  return value > kUnsetLayerValue ? kWithoutFloorGrade : static_cast<float>(value) / 10.0f;
}

void AddTemperatureLoads(const std::vector<kvq::model::CaseLoad<CPLoadLn>>& loads, TemperatureLoads& temperature) {
  for (const auto& [loadCase, load] : loads) {
    if (load == nullptr) continue;
    const int32_t code = std::abs(loadCase);
    if (code == 8) temperature.case8 = load->points[0][CPLoadLn::kValue];
    if (code == 9) temperature.case9 = load->points[0][CPLoadLn::kValue];
    if (code == 40) temperature.case40 = TruncatedToInt(load->points[0][CPLoadLn::kValue]);
  }
}

MemberExtras MemberExtrasOf(const BuildContext& context, const CPObj& member, const TemperatureLoads& temperature) {
  MemberExtras extras;
  const kvq::coefficients::FloorLiveLoadCoefficients& liveLoad = context.LiveLoadCoefficients(member.floor);
  float coefficient = 1.0f;
  if (liveLoad.Reduce(member.hostEntityId, coefficient)) extras.liveReduce = std::fabs(coefficient);
  coefficient = 1.0f;
  if (liveLoad.Grav(member.hostEntityId, coefficient)) extras.liveGrav = std::fabs(coefficient);

  extras.case8Load = temperature.case8;
  extras.case9Load = temperature.case9;
  extras.case40Load = temperature.case40;

  float rating = 0.0f, thermal = 0.0f, thickness = 0.0f, sectionFactor = 0.0f;
  int coating = 0;
  if (TemperatureLoad::GetTemperatureStore()->GetFireProtection(member.floor, member.hostEntityId, &rating, &coating,
                                                                &thermal, &thickness, &sectionFactor)) {
    extras.fireNo = coating;
    extras.fire = {static_cast<int32_t>(std::lround(rating)), static_cast<int32_t>(std::lround(thermal)),
                   static_cast<int32_t>(std::lround(thickness)), static_cast<int32_t>(std::lround(sectionFactor))};
  }

  std::vector<std::pair<int32_t, float>> factors;
  liveLoad.CaseFactors(member.hostEntityId, factors);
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
  // Most members leave the value 0, whose digits all class 0.
  if (value == 0) return {};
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
