#include "specdef/MemberSteps.h"

#include "building/ModelRelationData.h"

namespace kvq::specdef {

namespace {

constexpr int kConcreteGradeParameter = 701;
constexpr int kSteelGradeParameter = 702;
constexpr int kStrengthenedZoneTopParameter = 105;
constexpr int kBasementFloorsParameter = 106;
constexpr int kDuctilityClassParameter = 1611;
constexpr int kWidthThicknessParameter = 750;
constexpr int kBetaEParameter = 1615;

const kvqhost::HostSection* SectionOf(const kvqhost::HostSection* sections, int count, std::int32_t sect) {
  return sections && sect >= 1 && sect <= count ? &sections[sect - 1] : nullptr;
}

}  // namespace

const kvqhost::HostSection* ColumnSection(int k) {
  const ModelRelationData& floor = Relations();
  const kvqhost::HostColumn* column = NumberedRecord(floor.columns, k);
  return column ? SectionOf(floor.columnSections, floor.columnSectionCount, column->sect) : nullptr;
}

const kvqhost::HostSection* BraceSection(int k) {
  const ModelRelationData& floor = Relations();
  const kvqhost::HostBrace* brace = NumberedRecord(floor.braces, k);
  return brace ? SectionOf(floor.braceSections, floor.braceSectionCount, brace->sect) : nullptr;
}

std::int32_t DefaultGradeOfMaterial(std::uint32_t materialKind) {
  return -IntParameter(materialKind == kSteel ? kSteelGradeParameter : kConcreteGradeParameter);
}

bool ZoneRaisesGrade() {
  return static_cast<long long>(IntParameter(kStrengthenedZoneTopParameter)) - IntParameter(kBasementFloorsParameter) >
         2;
}

std::int32_t DefaultDuctilityClass() { return -IntParameter(kDuctilityClassParameter); }

std::int32_t DefaultWidthThicknessClass() { return -IntParameter(kWidthThicknessParameter); }

float DefaultBetaE(std::int32_t plasticDissipative) {
  return Magnitude(plasticDissipative) == 1 ? -1.0f : -FloatParameter(kBetaEParameter);
}

}  // namespace kvq::specdef
