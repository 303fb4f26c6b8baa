// Column and brace default rules: grades raised in a tower's bottom strengthening zone and on
// strengthened storeys, material grades, hinged ends of slender and web-member braces.
#include "FloorStore.h"
#include "RulesFloor.h"

#include "specdef/DefaultRules.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

using namespace SpecialDefine;
using namespace kvq::specdef;

namespace {

// Natural floor 1 holds tower 1 (joint 2, where column 2 stands) and tower 2 (joint 5, the first
// joint of brace 1 and the joint of column 5).
constexpr std::int32_t kJoint2 = 10102;
constexpr std::int32_t kJoint5 = 10105;

class VerticalMemberDefaults : public specdeftest::RulesFloor {
 protected:
  specdeftest::FakeTowers& Towers() { return *towers_; }

  void SharedParameters() override {
    specdeftest::SetParameters({{701, 70102}, {702, 70103}, {105, 10}, {106, 2}, {1611, 161103}, {750, 75003}});
    specdeftest::SetParameters({{751, 75005}});
    specdeftest::SetFloatParameters({{1604, 1.1f}, {1605, 1.0f}, {1615, 1.4f}});
    towers_.emplace();
    towers_->jointTowers = {{{1, kJoint2}, 1}, {{1, kJoint5}, 2}};
    towers_->storeys[{1, 1}] = TowerStorey{1, true};
    towers_->storeys[{1, 2}] = TowerStorey{1, false};
  }
  void TearDown() override {
    towers_.reset();
    RulesFloor::TearDown();
  }

 private:
  std::optional<specdeftest::FakeTowers> towers_;
};

class ColumnDefaults : public VerticalMemberDefaults {};

TEST_F(ColumnDefaults, GradesRaisedByTowerZonesAndMaterialsFromTheFloor) {
  Check<SColumn>(
      {
          {"frame-supporting, in the zone, on a strengthened storey: -70102 + 1 + 1 is held at -70101", 2,
           [](SColumn& c) { c.transferColumn = -1; }, nullptr,
           [](const SColumn& c) { EXPECT_EQ(c.seismicGrade, -70101); }},
          {"frame-supporting in the zone only", 2, [](SColumn& c) { c.transferColumn = -1; },
           [this] {
             Towers().storeys[{1, 1}].strengthenedStorey = false;
           },
           [](const SColumn& c) { EXPECT_EQ(c.seismicGrade, -70101); }},
          {"the zone raises nothing while 105 - 106 is 2", 2, [](SColumn& c) { c.transferColumn = -1; },
           [this] {
             Towers().storeys[{1, 1}].strengthenedStorey = false;
             kvqSetPvel(105, 4);
           },
           [](const SColumn& c) { EXPECT_EQ(c.seismicGrade, -70102); }},
          {"an ordinary column on a storey linked to a strengthened one", 2, nullptr,
           [this] {
             Towers().storeys[{1, 1}] = TowerStorey{0, false};
             Towers().links[{1, 1}] = {{2, 7}};
             Towers().storeys[{2, 7}] = TowerStorey{0, true};
           },
           [](const SColumn& c) { EXPECT_EQ(c.seismicGrade, -70101); }},
          {"a column in no tower", 1, [](SColumn& c) { c.transferColumn = -1; }, nullptr,
           [](const SColumn& c) {
             EXPECT_EQ(c.seismicGrade, -70102);
             EXPECT_EQ(c.concreteGrade, -35.0f);
             EXPECT_EQ(c.performanceType, -2);
             EXPECT_EQ(c.importanceFactor, -1.0f);
           }},
          {"a concrete column keeps its concrete grade and loses a steel grade", 1,
           [](SColumn& c) { c.concreteGrade = 40.0f, c.steelGrade = 80203; }, nullptr,
           [](const SColumn& c) {
             EXPECT_EQ(c.concreteGrade, 40.0f);
             EXPECT_EQ(c.steelGrade, 0);
           }},
          {"a filled tube takes its infill grade from its concrete grade", 2, [](SColumn& c) { c.materialKind = 3; },
           nullptr,
           [](const SColumn& c) {
             EXPECT_EQ(c.concreteGrade, -35.0f);
             EXPECT_EQ(c.innerConcreteGrade, -35.0f);
             EXPECT_EQ(c.steelGrade, -SteelGradeCodeFromValue(345));
           }},
          {"a steel web member", 3,
           [](SColumn& c) { c.materialKind = 2, c.trussMemberRole = -2, c.spaceStructureKind = 2; }, nullptr,
           [](const SColumn& c) {
             EXPECT_EQ(c.seismicGrade, -70103);
             EXPECT_EQ(c.concreteGrade, 0.0f);
             EXPECT_EQ(c.topEndRestraint, 1);
             EXPECT_EQ(c.bottomEndRestraint, 1);
             EXPECT_EQ(c.ductilityClass, -161103);
             EXPECT_EQ(c.widthThicknessClass, -75003);
             EXPECT_EQ(c.betaE, -1.4f);
           }},
          {"under performance design a column where walls meet takes 1604 whatever its type", 1,
           [](SColumn& c) { c.onWallJoint = 1, c.performanceType = 3; }, [] { kvqSetPvel(1601, 160102); },
           [](const SColumn& c) { EXPECT_EQ(c.importanceFactor, -1.1f); }},
          {"under performance design an ordinary column takes 1605", 5, nullptr, [] { kvqSetPvel(1601, 160102); },
           [](const SColumn& c) { EXPECT_EQ(c.importanceFactor, -1.0f); }},
      },
      [](SColumn& c, int k) { ColumnDefaultRule(c, 1, k); });
}

TEST_F(ColumnDefaults, MarksTellTheMaterialAndWhetherWallsMeetAtTheJoint) {
  SpecDefStore store;
  specdeftest::LoadFloor(store, 1);
  SetColumnMarks(&store);
  SetBraceMaterial(&store);
  EXPECT_EQ(store.columns[0].materialKind, 1u);
  EXPECT_EQ(store.columns[1].materialKind, 3u) << "a filled tube";
  EXPECT_EQ(store.columns[2].materialKind, 2u);
  EXPECT_EQ(store.columns[0].onWallJoint, 1);
  EXPECT_EQ(store.columns[4].onWallJoint, 0);
  EXPECT_EQ(store.braces[0].materialKind, 2u);
}

TEST_F(ColumnDefaults, ZoneAndStrengthenedStoreyQueries) {
  EXPECT_EQ(InBottomStrengthenedZone(1, 10402), 1) << "column 2";
  EXPECT_EQ(OnStrengthenedFloor(1, 10402), 1);
  EXPECT_EQ(InBottomStrengthenedZone(1, 10701), 1) << "brace 1 starts at joint 5";
  EXPECT_EQ(OnStrengthenedFloor(1, 10701), 0) << "braces are never on a strengthened storey";
  EXPECT_EQ(InBottomStrengthenedZone(1, 10503), 1) << "wall 3 starts at joint 2";
  EXPECT_EQ(OnStrengthenedFloor(1, 10503), 1);
  EXPECT_EQ(InBottomStrengthenedZone(1, 10401), 0) << "joint 1 is in no tower";
  EXPECT_EQ(InBottomStrengthenedZone(1, 20401), 0) << "a column of another floor";
  EXPECT_EQ(InBottomStrengthenedZone(1, 999999), 0) << "no such member";
  kvq::specdef::SetTowerQueries({});
  EXPECT_EQ(InBottomStrengthenedZone(1, 10402), 0) << "no tower data";
}

class BraceDefaults : public VerticalMemberDefaults {};

TEST_F(BraceDefaults, GradesMaterialsAndHingedEnds) {
  Check<SBrace>(
      {
          {"frame-supporting in the zone: -70102 + 1", 1, [](SBrace& b) { b.frameSupportColumn = -1; }, nullptr,
           [](const SBrace& b) { EXPECT_EQ(b.seismicGrade, -70101); }},
          {"frame-supporting in the zone under 701 = 70101 is held at -70101", 1,
           [](SBrace& b) { b.frameSupportColumn = -1; }, [] { kvqSetPvel(701, 70101); },
           [](const SBrace& b) { EXPECT_EQ(b.seismicGrade, -70101); }},
          {"a concrete brace", 1, nullptr, nullptr,
           [](const SBrace& b) {
             EXPECT_EQ(b.seismicGrade, -70102);
             EXPECT_EQ(b.concreteGrade, -32.0f);
             EXPECT_EQ(b.steelGrade, 0);
           }},
          {"steel, 1200 in plan over 3300 (0.3417): the ends stay fixed", 1, [](SBrace& b) { b.materialKind = 2; },
           nullptr,
           [](const SBrace& b) {
             EXPECT_EQ(b.topEndRestraint, 0);
             EXPECT_EQ(b.bottomEndRestraint, 0);
             EXPECT_EQ(b.spaceStructureKind, -6) << "300 x 300 is a main member";
             EXPECT_EQ(b.seismicGrade, -70103);
             EXPECT_EQ(b.concreteGrade, 0.0f);
           }},
          {"steel, 1300 in plan over 3300 (0.3665): both ends hinged", 2, [](SBrace& b) { b.materialKind = 2; },
           nullptr,
           [](const SBrace& b) {
             EXPECT_EQ(b.topEndRestraint, 1);
             EXPECT_EQ(b.bottomEndRestraint, 1);
           }},
          {"an end holding -1 is not fixed and stays", 2, [](SBrace& b) { b.materialKind = 2, b.topEndRestraint = -1; },
           nullptr,
           [](const SBrace& b) {
             EXPECT_EQ(b.topEndRestraint, -1);
             EXPECT_EQ(b.bottomEndRestraint, 1);
           }},
          {"a steel brace under the structural steel code", 1, [](SBrace& b) { b.materialKind = 2; },
           [] { kvqSetPvel(101, 10113); },
           [](const SBrace& b) {
             EXPECT_EQ(b.plasticDissipative, -1);
             EXPECT_EQ(b.widthThicknessClass, -75005);
             EXPECT_EQ(b.betaE, -1.0f);
           }},
          {"a steel brace elsewhere", 1, [](SBrace& b) { b.materialKind = 2; }, nullptr,
           [](const SBrace& b) {
             EXPECT_EQ(b.plasticDissipative, 0);
             EXPECT_EQ(b.widthThicknessClass, -75003);
             EXPECT_EQ(b.betaE, -1.4f);
           }},
      },
      [](SBrace& b, int k) { BraceDefaultRule(b, 1, k); });
}

}  // namespace
