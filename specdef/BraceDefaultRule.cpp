// The material marks and the default rule of braces (inclined bars).
#include "specdef/DefaultRules.h"
#include "specdef/MemberSteps.h"

#include "building/ModelRelationData.h"
#include "services/Invariant.h"

#include <cmath>

using namespace kvq::specdef;

namespace {

constexpr int kCodeFamilyParameter = 101;
constexpr int kCodeFamilyStructuralSteel = 10113;
constexpr int kBraceWidthThicknessParameter = 751;
// Below this size a steel brace section counts as slender, mm.
constexpr std::int32_t kSlenderSectionLimit = 700;
// A brace leaning more than about 20 degrees from the vertical (u / v > sin 20) is hinged.
constexpr double kLeaningRatio = 0.342;
// A space-structure member of this size or more is a main member, mm.
constexpr std::int32_t kMainMemberSize = 200;
// The height code of an end at the top of the floor, and the height taken when no natural floor
// uses the standard floor.
constexpr std::int32_t kFloorTopCode = 1;
constexpr double kFallbackStoreyHeight = 3300.0;

void SeismicGrade(SpecialDefine::SBrace& b, int n, std::int32_t id) {
  if (b.seismicGrade < 1) {
    b.seismicGrade = DefaultGradeOfMaterial(b.materialKind);
    if (b.frameSupportColumn != 0 && ZoneRaisesGrade() && InBottomStrengthenedZone(CurrentStandardFloor(), id))
      ++b.seismicGrade;
    b.seismicGrade = HeldAtSpecialGradeOne(b.seismicGrade);
  }
  AdjustDefaultSeismicGrade(n, b.seismicGrade, &b.detailingSeismicGrade);
  if (b.seismicGrade < 1 && LowersGradeBelowEmbedLevel(n)) b.seismicGrade = kGradeFourDefault;
}

double StoreyHeightOfCurrentFloor() {
  const ModelRelationData& floor = Relations();
  const int first = FirstNaturalFloor(CurrentStandardFloor());
  return first > 0 && floor.naturalHeights ? floor.naturalHeights[first - 1] : kFallbackStoreyHeight;
}

// A slender steel brace that leans far from the vertical has its fixed ends hinged.
void HingeLeaningBrace(SpecialDefine::SBrace& b, int n, const kvqhost::HostBrace& host,
                       const kvqhost::HostSection* section) {
  const ModelRelationData& floor = Relations();
  const bool slender = section && section->b < kSlenderSectionLimit && section->h < kSlenderSectionLimit;
  if (floor.IsSpatialFloor(n) || !slender) return;
  const kvqhost::HostJoint* i = NumberedRecord(floor.joints, host.jointI);
  const kvqhost::HostJoint* j = NumberedRecord(floor.joints, host.jointJ);
  if (!i || !j) return;
  const double storey = StoreyHeightOfCurrentFloor();
  const auto level = [storey](std::int32_t code) { return code == kFloorTopCode ? storey : code; };
  const double u = std::hypot(j->x - i->x, j->y - i->y);
  const double v = std::hypot(level(host.heightJ) - level(host.heightI), u);
  if (v <= 1.0 || u / v <= kLeaningRatio) return;
  if (b.topEndRestraint == 0) b.topEndRestraint = 1;
  if (b.bottomEndRestraint == 0) b.bottomEndRestraint = 1;
}

void SteelBrace(SpecialDefine::SBrace& b, int n, const kvqhost::HostBrace* host, const kvqhost::HostSection* section) {
  if (host) HingeLeaningBrace(b, n, *host, section);
  if (b.spaceStructureKind < 1 && b.trussMemberRole < 1) {
    const bool main = section && (section->b >= kMainMemberSize || section->h >= kMainMemberSize);
    b.spaceStructureKind = main ? -6 : -5;
  }
  const bool unsetEnd = b.topEndRestraint <= 0 || b.bottomEndRestraint <= 0;
  if (unsetEnd && HingesWebMemberEnds(b.trussMemberRole, b.spaceStructureKind)) {
    if (b.topEndRestraint <= 0) b.topEndRestraint = 1;
    if (b.bottomEndRestraint <= 0) b.bottomEndRestraint = 1;
  }
  const bool structuralSteelCode = IntParameter(kCodeFamilyParameter) == kCodeFamilyStructuralSteel;
  if (b.plasticDissipative < 1 && structuralSteelCode) b.plasticDissipative = -1;
  if (b.ductilityClass < 1) b.ductilityClass = DefaultDuctilityClass();
  if (b.widthThicknessClass < 1)
    b.widthThicknessClass =
        structuralSteelCode ? -IntParameter(kBraceWidthThicknessParameter) : DefaultWidthThicknessClass();
  if (b.betaE < 0) b.betaE = DefaultBetaE(b.plasticDissipative);
}

}  // namespace

void SetBraceMaterial(SpecDefStore* store) {
  KVQ_ASSERT(store->braces.size() == Relations().braces.size());
  for (std::size_t i = 0; i < store->braces.size(); ++i) {
    const kvqhost::HostSection* section = BraceSection(static_cast<int>(i + 1));
    store->braces[i].materialKind = section ? SectionMaterialKind(*section) : kReinforcedConcrete;
  }
}

void BraceDefaultRule(SpecialDefine::SBrace& b, int n, int k) {
  const ModelRelationData& floor = Relations();
  const kvqhost::HostBrace* host = NumberedRecord(floor.braces, k);
  const kvqhost::HostSection* section = BraceSection(k);
  SeismicGrade(b, n, host ? host->id : 0);
  if (b.materialKind == kReinforcedConcrete) b.steelGrade = 0;
  if (b.materialKind == kSteel) b.concreteGrade = 0.0f;
  DefaultGrades(b, MemberGroup::kBrace, section);
  if (b.materialKind == kSteel) SteelBrace(b, n, host, section);
  if (b.importanceFactor < 0) b.importanceFactor = DefaultImportanceFactor(b.performanceType, b.importanceFactor);
  AdjustPerformanceLevels(&b.performanceLevel);
}
