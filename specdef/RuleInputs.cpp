#include "specdef/RuleInputs.h"

#include "specrecords/SpecialDefinitions.h"

#include "building/ModelRelationData.h"
#include "building/LayerParameterPlaces.h"
#include "building/WepModel.h"
#include "services/DesignControlKeys.h"

#include <algorithm>
#include <cwchar>

namespace layer = kvqhost::layerpara;

namespace kvq::specdef {

namespace {

constexpr std::int32_t kSpecialGradeOneDefault = -70101;
constexpr std::int32_t kAboveSpecialGradeOne = -70100;

constexpr int kLowerBelowEmbedParameter = 345;
constexpr int kPerformanceDesignParameter = 1601;
constexpr int kPerformanceDesignOn = 160102;
constexpr int kKeyMemberImportanceParameter = 1604;  // then 1605 and 1606 for types 2 and 3

std::int32_t LayerParameter(int position) {
  const ModelRelationData& floor = Relations();
  return floor.layerPara && position < floor.layerParaCount ? floor.layerPara[position] : 0;
}

int GradePosition(MemberGroup group) {
  switch (group) {
    case MemberGroup::kBeam: return layer::kBeamConcrete;
    case MemberGroup::kWall: return layer::kWallConcrete;
    case MemberGroup::kColumn: return layer::kColumnConcrete;
    case MemberGroup::kSlab: return layer::kSlabConcrete;
    case MemberGroup::kBrace: return layer::kBraceConcrete;
  }
  return layer::kBeamConcrete;
}

}  // namespace

ModelRelationData& Relations() {
  ModelRelationData& relations = *Get();
  if (relations.naturalCount == nullptr) relations.ReadModel();
  return relations;
}

int CurrentStandardFloor() {
  const ModelRelationData& relations = Relations();
  return relations.currentFloor ? *relations.currentFloor : 0;
}

std::span<const std::int32_t> StandardFloorsOfNaturals() {
  const ModelRelationData& relations = Relations();
  if (!relations.naturalCount || !relations.naturalToStandard || *relations.naturalCount <= 0) return {};
  return {relations.naturalToStandard, static_cast<std::size_t>(*relations.naturalCount)};
}

std::vector<int> NaturalFloorsOf(int s) {
  const std::span<const std::int32_t> standards = StandardFloorsOfNaturals();
  std::vector<int> floors;
  for (std::size_t n = 0; n < standards.size(); ++n)
    if (standards[n] == s) floors.push_back(static_cast<int>(n + 1));
  return floors;
}

int FirstNaturalFloor(int s) {
  const std::vector<int> floors = NaturalFloorsOf(s);
  return floors.empty() ? 0 : floors.front();
}

bool HasBasementFloor(int s) {
  const std::vector<int> floors = NaturalFloorsOf(s);
  return std::any_of(floors.begin(), floors.end(), [](int n) { return IsBasementFloor(n) != 0; });
}

wepModelFloor* NaturalFloorModel(int n) {
  if (n < 1) return nullptr;
  wepProjectInfo& project = wepProjectInfo::Instance();
  if (project.FloorCount() == 0) project.LoadProjectInfo();
  return project.FloorAt(n - 1);
}

wepModelFloor* FloorModelOf(int s) { return NaturalFloorModel(FirstNaturalFloor(s)); }

const kvqhost::HostWallSect* WallSectionOf(const kvqhost::HostWall& wall) {
  const ModelRelationData& floor = Relations();
  return floor.wallSections && wall.sect >= 1 && wall.sect <= floor.wallSectionCount
             ? &floor.wallSections[wall.sect - 1]
             : nullptr;
}

bool IsSkippedWall(const kvqhost::HostWall& wall) {
  constexpr std::int32_t kSkippedWallCode = 37;
  const kvqhost::HostWallSect* section = WallSectionOf(wall);
  return section && section->code == kSkippedWallCode;
}

float FloorConcreteGrade(MemberGroup group) { return static_cast<float>(LayerParameter(GradePosition(group))) / 10.0f; }

float FloorConcreteGradeNumber(MemberGroup group) {
  return static_cast<float>(LayerParameter(GradePosition(group)) / 10);
}

int FloorSteelGradeCode() { return SteelGradeCodeFromValue(LayerParameter(layer::kSteel)); }

std::int32_t HeldAtSpecialGradeOne(std::int32_t grade) {
  return grade >= kAboveSpecialGradeOne ? kSpecialGradeOneDefault : grade;
}

bool LowersGradeBelowEmbedLevel(int n) {
  return IntParameter(kLowerBelowEmbedParameter) != 0 && FloorsBelowEmbedLevel(n) > 0;
}

float DefaultImportanceFactor(std::int32_t performanceType, float current) {
  if (IntParameter(kPerformanceDesignParameter) != kPerformanceDesignOn) return -1.0f;
  const std::int64_t type = Magnitude(performanceType);
  if (type < 1 || type > 3) return current;
  return -FloatParameter(kKeyMemberImportanceParameter + static_cast<int>(type) - 1);
}

bool HingesWebMemberEnds(std::int32_t trussMemberRole, std::int32_t spaceStructureKind) {
  CString value;
  ReadDesignControlKey(value, L"腹杆自动设置铰接", L"1", 1);
  if (std::wcstol(value.GetString(), nullptr, 10) == 0) return false;
  const std::int64_t role = Magnitude(trussMemberRole);
  const std::int64_t kind = Magnitude(spaceStructureKind);
  return (role == 2 || role == 5) && (kind == 1 || kind == 2 || kind == 4 || kind == 5);
}

}  // namespace kvq::specdef
