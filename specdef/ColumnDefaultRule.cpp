// The marks and the default rule of columns.
#include "specdef/DefaultRules.h"
#include "specdef/MemberSteps.h"
#include "specdef/RuleInputs.h"

#include "building/ModelRelationData.h"
#include "services/Invariant.h"

using namespace kvq::specdef;

namespace {

constexpr int kImportanceOfKeyMemberParameter = 1604;
constexpr int kPerformanceDesignParameter = 1601;
constexpr int kPerformanceDesignOn = 160102;
constexpr std::int32_t kOrdinaryVerticalMemberDefault = -2;

// A grade below 1 counts as not set and is derived again. Defaults are negative, so adding 1 makes
// the grade stricter: -3 becomes -2 for a transfer column in the bottom strengthened zone where
// ZoneRaisesGrade holds, then -1 on a strengthened floor, before HeldAtSpecialGradeOne limits it.
void SeismicGrade(SpecialDefine::SColumn& c, int n, std::int32_t id) {
  if (c.seismicGrade < 1) {
    c.seismicGrade = DefaultGradeOfMaterial(c.materialKind);
    const int s = CurrentStandardFloor();
    if (c.transferColumn != 0 && ZoneRaisesGrade() && InBottomStrengthenedZone(s, id)) ++c.seismicGrade;
    if (OnStrengthenedFloor(s, id)) ++c.seismicGrade;
    c.seismicGrade = HeldAtSpecialGradeOne(c.seismicGrade);
  }
  // Takes the grade as derived above, so it has to run before the next line can replace that grade
  // with the grade four default.
  AdjustDefaultSeismicGrade(n, c.seismicGrade, &c.detailingSeismicGrade);
  if (c.seismicGrade < 1 && LowersGradeBelowEmbedLevel(n)) c.seismicGrade = kGradeFourDefault;
}

void SteelDesignValues(SpecialDefine::SColumn& c) {
  if (c.ductilityClass < 1) c.ductilityClass = DefaultDuctilityClass();
  if (c.widthThicknessClass < 1) c.widthThicknessClass = DefaultWidthThicknessClass();
  if (c.betaE < 0) c.betaE = DefaultBetaE(c.plasticDissipative);
  const bool unsetEnd = c.topEndRestraint <= 0 || c.bottomEndRestraint <= 0;
  // Only an end still at 0 or below is set: with the top at 2 and the bottom at 0, the top stays 2
  // and the bottom becomes 1.
  if (unsetEnd && HingesWebMemberEnds(c.trussMemberRole, c.spaceStructureKind)) {
    if (c.topEndRestraint <= 0) c.topEndRestraint = 1;
    if (c.bottomEndRestraint <= 0) c.bottomEndRestraint = 1;
  }
}

// The minus sign marks a default: a parameter value of 1.1 is returned as -1.1. SetColumnMarks has
// to have set onWallJoint first.
float ImportanceFactor(const SpecialDefine::SColumn& c) {
  const bool carriesWalls = c.onWallJoint != 0 || c.transferColumn != 0;
  if (IntParameter(kPerformanceDesignParameter) == kPerformanceDesignOn && carriesWalls)
    return -FloatParameter(kImportanceOfKeyMemberParameter);
  return DefaultImportanceFactor(c.performanceType, c.importanceFactor);
}

}  // namespace

void SetColumnMarks(SpecDefStore* store) {
  const ModelRelationData& floor = Relations();
  KVQ_ASSERT(store->columns.size() == floor.columns.size());
  for (std::size_t i = 0; i < floor.columns.size(); ++i) {
    const kvqhost::HostSection* section = ColumnSection(static_cast<int>(i + 1));
    store->columns[i].materialKind = section ? SectionMaterialKind(*section) : kReinforcedConcrete;
    store->columns[i].onWallJoint = floor.JointWalls(floor.columns[i].joint).empty() ? 0 : 1;
  }
}

void ColumnDefaultRule(SpecialDefine::SColumn& c, int n, int k) {
  const ModelRelationData& floor = Relations();
  const kvqhost::HostColumn* host = NumberedRecord(floor.columns, k);
  SeismicGrade(c, n, host ? host->id : 0);
  if (c.materialKind == kReinforcedConcrete) c.steelGrade = 0;
  if (c.materialKind == kSteel) {
    c.concreteGrade = 0.0f;
    SteelDesignValues(c);
  }
  DefaultGrades(c, MemberGroup::kColumn, ColumnSection(k));
  // The type is settled before the importance factor, because DefaultImportanceFactor takes it as
  // input; for both fields 0 counts as set.
  if (c.performanceType < 0) c.performanceType = kOrdinaryVerticalMemberDefault;
  if (c.importanceFactor < 0) c.importanceFactor = ImportanceFactor(c);
  AdjustPerformanceLevels(&c.performanceLevel);
}
