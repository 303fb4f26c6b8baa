// The default rule of a wall: kind, grades, reinforcement, coupling-beam and steel-plate factors,
// the civil-defence load of an exposed wall, performance design.
#include "specdef/DefaultRules.h"
#include "specdef/MemberSteps.h"

#include "building/KvqFloors.h"
#include "building/KvqMembers.h"
#include "building/ModelRelationData.h"
#include "building/Parameters.h"
#include "host/HostApp.h"
#include "model/CPMat.h"

#include <algorithm>
#include <array>
#include <cmath>

using namespace kvq::specdef;

namespace {

constexpr int kCodeFamilyParameter = 101;
constexpr int kCodeFamilyHighRise = 10106;
constexpr int kExtraZoneGradeParameter = 506;
constexpr int kCouplingGradeParameter = 703;
constexpr int kRebarRatioParameter = 819;
constexpr int kRebarRatioOfListedFloorsParameter = 821;
constexpr int kRebarRatioFloorsParameter = 823;
constexpr int kCouplingStiffnessParameter = 610;
constexpr int kAxialReductionOnParameter = 122;
constexpr int kAxialReductionParameter = 123;
constexpr int kOutOfPlaneFactorParameter = 672;
constexpr int kSteelPlateFactorParameter = 673;

constexpr std::int32_t kExteriorWallDefault = -1;
constexpr std::int32_t kExposedWall = 2;
constexpr float kLeastExteriorRebarRatio = 0.3f;
// Exposed-wall loads: 1000000 marks a default, the load is what lies above it (kN/m²).
constexpr float kDefaultLoadMark = 1000000.0f;
constexpr float kLoadOfLowGrades = 1000210.0f;
constexpr float kLoadOfHighGrades = 1000110.0f;
constexpr double kHighCivilDefenceGrade = 52.0;
constexpr double kSteelModulus = 206000.0;  // N/mm²
constexpr std::int32_t kLeastOpeningSide = 10;

void SeismicGrade(SpecialDefine::SWall& w, int n, std::int32_t id) {
  if (w.seismicGrade < 1) {
    w.seismicGrade = -IntParameter(kCouplingGradeParameter);
    const int s = CurrentStandardFloor();
    if (InBottomStrengthenedZone(s, id)) {
      if (ZoneRaisesGrade()) ++w.seismicGrade;
      if (IntParameter(kCodeFamilyParameter) == kCodeFamilyHighRise && IntParameter(kExtraZoneGradeParameter) != 0)
        ++w.seismicGrade;
    }
    if (OnStrengthenedFloor(s, id)) ++w.seismicGrade;
    w.seismicGrade = HeldAtSpecialGradeOne(w.seismicGrade);
  }
  AdjustDefaultSeismicGrade(n, w.seismicGrade, &w.detailingSeismicGrade);
  if (w.seismicGrade < 1 && LowersGradeBelowEmbedLevel(n)) w.seismicGrade = kGradeFourDefault;
}

}  // namespace

namespace kvq::specdef {

bool IsListedRebarRatioFloor(int floor) {
  const std::vector<std::int32_t>& list = kvqGetPvelIntTable(kRebarRatioFloorsParameter);
  if (list.empty()) return false;
  const std::size_t count = std::min<std::size_t>(static_cast<std::size_t>(std::max(list[0], 0)), list.size() - 1);
  return std::find(list.begin() + 1, list.begin() + 1 + count, floor) != list.begin() + 1 + count;
}

}  // namespace kvq::specdef

namespace {

void VerticalRebarRatio(SpecialDefine::SWall& w) {
  if (w.verticalRebarRatio > 0) return;
  const int first = FirstNaturalFloor(CurrentStandardFloor());
  if (first > 0)
    w.verticalRebarRatio =
        -FloatParameter(IsListedRebarRatioFloor(first) ? kRebarRatioOfListedFloorsParameter : kRebarRatioParameter);
  if (Magnitude(w.wallKind) == 1)
    w.verticalRebarRatio = -std::max(std::fabs(w.verticalRebarRatio), kLeastExteriorRebarRatio);
}

void ExposedWallLoad(SpecialDefine::SWall& w) {
  if (w.wallKind != kExposedWall || std::fabs(w.exposedWallLoad) <= kDefaultLoadMark) return;
  w.exposedWallLoad =
      kvqGetRfdj(CurrentStandardFloor()) < kHighCivilDefenceGrade ? kLoadOfLowGrades : kLoadOfHighGrades;
}

void Grades(SpecialDefine::SWall& w) {
  if (w.steelGrade < 1 && (w.materialKind == kSteel || w.materialKind == kSteelReinforcedConcrete)) {
    w.steelGrade = -FloorSteelGradeCode();
    if (w.materialKind == kSteel) w.concreteGrade = 0.0f;
  }
  if (w.concreteGrade <= 0 && (w.materialKind == kReinforcedConcrete || w.materialKind == kSteelReinforcedConcrete)) {
    w.concreteGrade = -FloorConcreteGrade(MemberGroup::kWall);
    if (w.materialKind == kReinforcedConcrete) w.steelGrade = 0;
  }
}

bool HasOpeningWithBeam(int k) {
  std::array<WallOpeningInfo, kWallOpeningCapacity> openings{};
  int count = 0;
  kvqGetWallWndr(k, &count, openings.data(), kWallOpeningCapacity);
  return std::any_of(
      openings.begin(), openings.begin() + std::clamp(count, 0, kWallOpeningCapacity),
      [](const WallOpeningInfo& o) { return o.width >= kLeastOpeningSide && o.height >= kLeastOpeningSide; });
}

// Thickness and steel plate thickness of a steel-plate wall section (types 11, 12 and 31), mm.
struct PlateWall {
  double thickness = 0;
  double plate = 0;
  std::int32_t type = 0;
};

PlateWall PlateWallOf(const kvqhost::HostWall& wall) {
  const kvqhost::HostWallSect* section = WallSectionOf(wall);
  if (section && section->type == 31)
    if (const kvqhost::HostWallSect* custom = Relations().WallSectObject(wall.sect)) section = custom;
  if (!section) return {};
  return {static_cast<double>(section->thickness), static_cast<double>(section->value), section->type};
}

float CodeFactor(int parameter) { return QGetBuildingCodeType() != 0 ? FloatParameter(parameter) : 1.0f; }

void SteelPlateFactors(SpecialDefine::SWall& w, const kvqhost::HostWall* host) {
  const PlateWall plate = host ? PlateWallOf(*host) : PlateWall{};
  const double h = plate.thickness;
  const double ec = ConcreteElasticModulus(std::fabs(w.concreteGrade));
  const bool computable = h > 0 && ec > 0;
  if (w.steelPlateStiffness <= 0) {
    w.steelPlateStiffness = -1.0f;
    if (computable && (plate.type == 11 || plate.type == 12 || plate.type == 31)) {
      const double t = plate.type == 11 ? plate.plate : 2 * plate.plate;
      const double factor = (std::max(h - t, 0.0) * ec + t * kSteelModulus) / (h * ec);
      w.steelPlateStiffness = static_cast<float>(-factor) * CodeFactor(kSteelPlateFactorParameter);
    }
  }
  if (w.outOfPlaneStiffness <= 0) {
    w.outOfPlaneStiffness = -1.0f;
    if (computable && (plate.type == 12 || plate.type == 31)) {
      const double c = h - 2 * plate.plate;
      const double factor = ((h * h * h - c * c * c) * kSteelModulus + c * c * c * ec) / (h * h * h * ec);
      w.outOfPlaneStiffness = static_cast<float>(-factor) * CodeFactor(kOutOfPlaneFactorParameter);
    }
  }
}

void PerformanceDesign(SpecialDefine::SWall& w) {
  if (w.axialStiffnessReduction < 0)
    w.axialStiffnessReduction =
        IntParameter(kAxialReductionOnParameter) != 0 ? -FloatParameter(kAxialReductionParameter) : -1.0f;
  if (w.performanceTypeBeam < 0) w.performanceTypeBeam = -3;
  if (w.performanceTypeLeft < 0) w.performanceTypeLeft = -2;
  if (w.performanceTypeRight < 0) w.performanceTypeRight = -2;
  if (w.importanceBeam < 0) w.importanceBeam = DefaultImportanceFactor(w.performanceTypeBeam, w.importanceBeam);
  if (w.importanceLeft < 0) w.importanceLeft = DefaultImportanceFactor(w.performanceTypeLeft, w.importanceLeft);
  if (w.importanceRight < 0) w.importanceRight = DefaultImportanceFactor(w.performanceTypeRight, w.importanceRight);
  AdjustPerformanceLevels(&w.performanceLevelBeam);
  AdjustPerformanceLevels(&w.performanceLevelLeft);
  AdjustPerformanceLevels(&w.performanceLevelRight);
}

}  // namespace

void WallDefaultRule(SpecialDefine::SWall& w, int n, int k) {
  const ModelRelationData& floor = Relations();
  const kvqhost::HostWall* host = NumberedRecord(floor.walls, k);
  if (w.wallKind <= 0) w.wallKind = w.exteriorCandidate == 1 ? kExteriorWallDefault : 0;
  SeismicGrade(w, n, host ? host->id : 0);
  VerticalRebarRatio(w);
  if (w.openingBeamStiffness <= 0) w.openingBeamStiffness = -FloatParameter(kCouplingStiffnessParameter);
  ExposedWallLoad(w);
  Grades(w);
  w.hasOpeningBeam = host && HasOpeningWithBeam(k) ? 1 : 0;
  SteelPlateFactors(w, host);
  PerformanceDesign(w);
}
