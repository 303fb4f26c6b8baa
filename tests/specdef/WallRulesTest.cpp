// Walls: the basement exterior wall candidates of the floor outline, the opening that takes a
// coupling beam, and the wall default rule.
#include "FloorStore.h"
#include "RulesFloor.h"

#include "specdef/DefaultRules.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

using namespace SpecialDefine;
using namespace kvq::specdef;

namespace {

// Floor 1: a square of grid lines 1 to 4 with the diagonal 5 inside, and grid lines 6 to 8 over 1
// to 3 (each wall has a grid line of its own). Walls: 1 (e 50) on grid 1 and 2 (e 0) on grid 6, 3
// (e 0) on grid 2 and 6 (e 50) on grid 7, 4 (e 50) on grid 3 and 7 (e 100, section code 37) on
// grid 8, 5 on the diagonal; grid 4 carries a beam only.
class WallMarks : public specdeftest::RulesFloor {};

// Parameter 106 is what makes floor 1 a basement floor here. Walls sharing an outline segment
// compete for one mark: eccentricity 0 wins, otherwise the wall that comes first. Grid 3 shows the
// second case, with wall 4 (e 50) marked and wall 7 (e 100) not.
TEST_F(WallMarks, OnABasementFloorOneWallStandsForEachOutlineSegment) {
  kvqSetPvel(106, 1);
  SpecDefStore store;
  specdeftest::LoadFloor(store, 1);
  MarkWallMarks(&store);
  std::vector<unsigned> candidates;
  // The marks are gathered in store order, where index 0 is wall 1, so the ones in the expected
  // list are walls 2, 3 and 4.
  for (const SWall& wall : store.walls) candidates.push_back(wall.exteriorCandidate);
  // Grid 1: the wall without eccentricity; grid 2: the same; grid 3: none has 0, the first; the
  // diagonal is inside the outline.
  EXPECT_EQ(candidates, (std::vector<unsigned>{0, 1, 1, 1, 0, 0, 0}));
  EXPECT_EQ(store.walls[4].materialKind, 3u) << "a steel-plate wall section";
  EXPECT_EQ(store.walls[0].materialKind, 1u);
  // The rule takes a one-based wall number beside the zero-based store entry: walls[1] goes with
  // wall 2. It relies on the marks already made, and turns the candidate flag into kind -1, while
  // the unmarked wall 1 gets 0.
  WallDefaultRule(store.walls[1], 1, 2);
  WallDefaultRule(store.walls[0], 1, 1);
  EXPECT_EQ(store.walls[1].wallKind, -1);
  EXPECT_EQ(store.walls[0].wallKind, 0);
}

// A candidate needs both conditions: parameter 106 above 0 and a floor within that count. Floor 2
// fails with 106 at 1, and floor 1 fails with 106 at 0.
TEST_F(WallMarks, AboveTheBasementNoWallIsACandidate) {
  kvqSetPvel(106, 1);
  SpecDefStore store;
  specdeftest::LoadFloor(store, 2);
  MarkWallMarks(&store);
  for (const SWall& wall : store.walls) EXPECT_EQ(wall.exteriorCandidate, 0u);
  kvqSetPvel(106, 0);
  specdeftest::LoadFloor(store, 1);
  MarkWallMarks(&store);
  for (const SWall& wall : store.walls) EXPECT_EQ(wall.exteriorCandidate, 0u);
}

// An opening must be at least 300 wide and also large enough in area. 300 x 900 = 270000 passes
// and 300 x 899 does not, while 299 x 2000 fails on width alone despite its 598000.
TEST_F(WallMarks, TheOpeningThatTakesACouplingBeam) {
  struct Case {
    int wall;
    int found;
    // Length of wall before the opening. Position 1 gives 0 here, and position -1 is handed back
    // as -1, so a caller must not take this as a plain distance.
    float fromStart;
    // Length of wall left after the opening: 6000 - 1000 - 300 = 4700 in the third case.
    float toEnd;
    const char* what;
  };
  const Case cases[] = {
      {1, 0, 0, 0, "300 x 899: 269700 mm² is too small"},
      {2, 1, 0, 5000, "1000 x 2000 at position 1: from the first end"},
      {3, 1, 1000, 4700, "300 x 900 at 1000 on a 6000 wall"},
      {4, 0, 0, 0, "299 x 2000: too narrow"},
      {5, 1, -1, 0, "at position -1: up to the second end"},
      {6, 0, 0, 0, "no opening"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Both start at 0 because the refused cases expect 0 in them.
    float fromStart = 0, toEnd = 0;
    EXPECT_EQ(WallOpeningSpan(c.wall, &fromStart, &toEnd), c.found);
    EXPECT_EQ(fromStart, c.fromStart);
    EXPECT_EQ(toEnd, c.toEnd);
  }
}

class WallDefaults : public specdeftest::RulesFloor {
 protected:
  void SharedParameters() override {
    // The values differ from one another so that a result shows which parameter it came from. 105
    // - 106 = 2 leaves the grade of 703 unraised.
    specdeftest::SetParameters({{703, 70103}, {105, 3}, {106, 1}});
    specdeftest::SetFloatParameters({{819, 0.25f}, {610, 0.6f}, {1604, 1.1f}, {1605, 1.05f}, {1606, 0.9f}});
  }
};

// A negative result marks a value the rule filled in, and a positive one is the engineer's and
// normally stays. Exceptions are a grade that does not suit the wall's material, which becomes 0,
// and the exposed-wall loads 1000110 and 1000210, which are exchanged to follow the floor's
// civil-defence grade. That exchange needs kind 2 itself; the default -2 does not trigger it.
TEST_F(WallDefaults, EachFieldTheEngineerLeftGetsItsDefault) {
  SWall concrete;
  concrete.materialKind = 1;  // as the wall marks leave a concrete wall
  // Each row gives a name, a wall number on floor 1, an optional change to the wall, an optional
  // change to the project, and the expected fields.
  Check<SWall>(
      {
          {"an ordinary wall", 6, nullptr, nullptr,
           [](const SWall& w) {
             EXPECT_EQ(w.wallKind, 0);
             EXPECT_EQ(w.seismicGrade, -70103);
             EXPECT_EQ(w.verticalRebarRatio, -0.25f);
             EXPECT_EQ(w.openingBeamStiffness, -0.6f);
             EXPECT_EQ(w.concreteGrade, -40.0f);
             EXPECT_EQ(w.steelGrade, 0);
             EXPECT_EQ(w.hasOpeningBeam, 0u);
             EXPECT_EQ(w.steelPlateStiffness, -1.0f);
             EXPECT_EQ(w.outOfPlaneStiffness, -1.0f);
             EXPECT_EQ(w.axialStiffnessReduction, -1.0f);
             EXPECT_EQ(w.performanceTypeBeam, -3);
             EXPECT_EQ(w.performanceTypeLeft, -2);
             EXPECT_EQ(w.importanceBeam, -1.0f);
           }},
          {"a basement exterior wall takes at least 0.3", 2, [](SWall& w) { w.exteriorCandidate = 1; }, nullptr,
           [](const SWall& w) {
             EXPECT_EQ(w.wallKind, -1);
             // The 0.25 of parameter 819 is below the basement minimum, so 0.3 is stored, negated
             // as a default.
             EXPECT_EQ(w.verticalRebarRatio, -0.3f);
           }},
          {"a basement exterior wall keeps a larger ratio", 2, [](SWall& w) { w.exteriorCandidate = 1; },
           [] { kvqSetPvel(819, 0.35f); }, [](const SWall& w) { EXPECT_EQ(w.verticalRebarRatio, -0.35f); }},
          {"a floor listed in 823 takes 821", 6, nullptr,
           [] {
             // Floor 1 stands last in the table, so the search has to go past the first entry.
             // Parameter 821 then replaces 819.
             kvqSetPvelTable(823, std::vector<std::int32_t>{2, 4, 1});
             kvqSetPvel(821, 0.4f);
           },
           [](const SWall& w) { EXPECT_EQ(w.verticalRebarRatio, -0.4f); }},
          {"the engineer's ratio stays", 2, [](SWall& w) { w.exteriorCandidate = 1, w.verticalRebarRatio = 0.2f; },
           nullptr, [](const SWall& w) { EXPECT_EQ(w.verticalRebarRatio, 0.2f); }},
          {"a steel-plate wall of two 10 mm plates in 300 mm of C30", 5, [](SWall& w) { w.concreteGrade = 30.0f; },
           nullptr,
           [](const SWall& w) {
             // (280 x 30000 + 20 x 206000) / (300 x 30000)
             EXPECT_FLOAT_EQ(w.steelPlateStiffness, -1.3911111f);
             // ((300³ - 280³) x 206000 + 280³ x 30000) / (300³ x 30000)
             EXPECT_FLOAT_EQ(w.outOfPlaneStiffness, -2.0968494f);
           }},
          {"an exposed wall on a floor of civil-defence grade 51", 6,
           [](SWall& w) { w.wallKind = 2, w.exposedWallLoad = 1000110.0f; }, nullptr,
           [](const SWall& w) { EXPECT_EQ(w.exposedWallLoad, 1000210.0f); }},
          {"an exposed wall on a floor of grade 60", 6,
           [](SWall& w) { w.wallKind = 2, w.exposedWallLoad = 1000210.0f; },
           [] { ChangeModel([](kvqhost::BuildingModel& model) { model.standardFloors[0].airDefenceLoad = 60; }); },
           [](const SWall& w) { EXPECT_EQ(w.exposedWallLoad, 1000110.0f); }},
          {"the engineer's exposed-wall load stays", 6, [](SWall& w) { w.wallKind = 2, w.exposedWallLoad = 150.0f; },
           nullptr, [](const SWall& w) { EXPECT_EQ(w.exposedWallLoad, 150.0f); }},
          {"a default kind is not an exposed wall", 6,
           [](SWall& w) { w.wallKind = -2, w.exposedWallLoad = 1000110.0f; }, nullptr,
           [](const SWall& w) { EXPECT_EQ(w.exposedWallLoad, 1000110.0f); }},
          {"a concrete wall loses the engineer's steel grade", 6,
           [](SWall& w) { w.materialKind = 1, w.steelGrade = 80203; }, nullptr,
           [](const SWall& w) { EXPECT_EQ(w.steelGrade, 0); }},
          {"a steel wall", 6, [](SWall& w) { w.materialKind = 2, w.concreteGrade = 30.0f; }, nullptr,
           [](const SWall& w) {
             EXPECT_EQ(w.steelGrade, -SteelGradeCodeFromValue(345));
             EXPECT_EQ(w.concreteGrade, 0.0f);
           }},
          {"an opening of 299 x 2000 still carries a coupling beam", 4, nullptr, nullptr,
           [](const SWall& w) { EXPECT_EQ(w.hasOpeningBeam, 1u); }},
          {"axial stiffness under parameter 122", 6, nullptr,
           [] {
             // 122 switches 123 on; without it the ordinary wall above keeps -1.0.
             kvqSetPvel(122, 1);
             kvqSetPvel(123, 0.8f);
           },
           [](const SWall& w) { EXPECT_EQ(w.axialStiffnessReduction, -0.8f); }},
          {"importance factors under performance design", 6, nullptr, [] { kvqSetPvel(1601, 160102); },
           [](const SWall& w) {
             // 1606 goes to the beam and 1605 to both sides, but only once 1601 selects
             // performance design; otherwise the beam factor is -1.0.
             EXPECT_EQ(w.importanceBeam, -0.9f);
             EXPECT_EQ(w.importanceLeft, -1.05f);
             EXPECT_EQ(w.importanceRight, -1.05f);
           }},
      },
      [](SWall& w, int k) { WallDefaultRule(w, 1, k); }, concrete);
}

// Grades are stored negated, so raising one adds 1: -70103 becomes -70102. The raises add up and
// stop at -70101.
TEST_F(WallDefaults, GradesRaisedInTheBottomZoneAndOnStrengthenedStoreys) {
  struct Case {
    int strengthenedZoneTop;  // parameter 105 (106 is 1)
    int codeFamily;
    bool strengthened;
    std::int32_t grade;
  };
  const Case cases[] = {
      {3, 0, false, -70103},      // 105 - 106 = 2: the zone raises nothing
      {4, 0, false, -70102},      // one up
      {4, 10106, false, -70101},  // and one more under 10106 with 506
      {4, 10106, true, -70101},   // -70103 + 3 = -70100 is held at special grade one
      {3, 0, true, -70102},       // the strengthened storey alone
  };
  for (const Case& c : cases) {
    OpenFresh();
    specdeftest::FakeTowers towers;
    // The storey is found through the wall's starting joint: joint 2 leads to tower 1, and tower 1
    // on floor 1 to the entry holding the strengthened flag.
    towers.jointTowers[{1, 10102}] = 1;  // wall 3 starts at joint 2
    towers.storeys[{1, 1}] = TowerStorey{1, c.strengthened};
    // Set after OpenFresh, so that 105 replaces the fixture's 3, while 703 still supplies the
    // starting 70103. 506 is 1 in every case, which leaves the code family to decide the extra
    // step.
    specdeftest::SetParameters({{105, c.strengthenedZoneTop}, {101, c.codeFamily}, {506, 1}});
    SWall wall;
    WallDefaultRule(wall, 1, 3);
    EXPECT_EQ(wall.seismicGrade, c.grade) << c.strengthenedZoneTop << " " << c.codeFamily << " " << c.strengthened;
  }
}

}  // namespace
