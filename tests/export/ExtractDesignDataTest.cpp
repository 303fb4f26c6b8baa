// What the extraction takes from the reinforcement design library: the bars' reinforcement rows
// and the wall edge-member tables, with the library, without it, and with data it cannot convert.
#include "ExportFixture.h"
#include "FakeDesignLibrary.h"
#include "export/common/Export.h"
#include "export/common/ExportExtraction.h"

#include <gtest/gtest.h>

namespace {

using namespace kvq::exporter;
using namespace exportfixture;
using fakedesign::BarSidesCall;

class ExtractDesignDataTest : public ::testing::Test {
 protected:
  void ExtractBars(bool withDesignData) {
    ExtractNodes(fixture.Store(), model);
    ExtractBeams(fixture.Store(), model, withDesignData);
    ExtractColumns(fixture.Store(), model, withDesignData);
    ExtractBraces(fixture.Store(), model, withDesignData);
  }

  ExportFixture fixture;
  ExportModel model;
};

// Each bar with a host member asks for its two parts with its kind code, floor and number on the
// floor less 1 (the fixture's arc beam and brace have number 0); the generated column asks nothing.
// A part's rows follow its count, a row beyond the lists stays zero, a failed part has none.
TEST_F(ExtractDesignDataTest, BarRowsSizedToTheLibrarysCount) {
  fixture.Store().beams.Find(kBeam)->numberOnFloor = 4;
  fakedesign::Install(true, false);
  ASSERT_TRUE(LoadRcDesignLibrary(model));
  ExtractBars(true);
  const std::vector<BarSidesCall> calls{
      {0, 1, 3, 1, true, true}, {0, 1, 3, 2, true, true},   {0, 2, -1, 1, true, true},
      {0, 2, -1, 2, true, true}, {4, 2, -1, 1, true, true}, {4, 2, -1, 2, true, true},
  };
  EXPECT_EQ(fakedesign::Library().calls, calls);
  const std::vector<BarSideRebar> part1{{1, 3, 5, 10}, {2, 4, 6, 10}};
  const std::vector<BarSideRebar> part2{{1, 3, 5, 20}, {2, 4, 6, 20}, {0, 0, 0, 20}};
  const struct {
    const ExportBar& bar;
    std::vector<BarSideRebar> side1, side2;
  } cases[] = {
      {model.beams.at(kBeam), part1, part2},
      {model.columns.at(kColumn), {}, {}},
      {model.braces.at(kBrace), part1, {}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.bar.rebarSide1, c.side1) << c.bar.id;
    EXPECT_EQ(c.bar.rebarSide2, c.side2) << c.bar.id;
  }
}

TEST_F(ExtractDesignDataTest, NoRowsWithoutTheLibraryOrWithoutDesignData) {
  ExtractBars(true);  // the library is not loaded
  fakedesign::Install(true, false);
  ASSERT_TRUE(LoadRcDesignLibrary(model));
  ExportModel withLibrary = model;
  withLibrary.beams.clear();
  withLibrary.columns.clear();
  withLibrary.braces.clear();
  ExtractBeams(fixture.Store(), withLibrary, false);  // loaded, but no design data asked for
  for (const ExportModel* m : {&model, &withLibrary})
    for (const auto& [id, bar] : m->beams) EXPECT_TRUE(bar.rebarSide1.empty() && bar.rebarSide2.empty()) << id;
  EXPECT_TRUE(model.braces.at(kBrace).rebarSide1.empty());
  EXPECT_TRUE(fakedesign::Library().calls.empty());
}

// Two walls of 3000 height span: 200 thick on floor 1 (first wall-beam key 77) and 250 thick on
// floor 2 (key 78).
void AddEdgeWalls(ExportFixture& fixture) {
  CPDataSS& s = fixture.Store();
  CPWA wall;
  wall.id = kFloorIds + 32;
  wall.floor = 1;
  wall.thickness = 200;
  wall.corners = {kFixedWithRecord, kPlanar, kFloorIds + 2, kFloorIds + 1};
  wall.wallBeamKeys1[0] = 77;
  s.AddWall(wall);
  wall.id = 2 * kFloorIds + 32;
  wall.floor = 2;
  wall.thickness = 250;
  wall.corners = {kFloorIds + 1, kFloorIds + 2, 2 * kFloorIds + 2, 2 * kFloorIds + 1};
  wall.wallBeamKeys1[0] = 78;
  s.AddWall(wall);
}

// Hand values, π = 3.14159265358979:
// member 5 (names A and B): S1 = π(10²/4/200 + 12²/4/150 + 14²/4/100) = 2.686061719, S2 = π(8²/4/100
// + 8²/4/200) = 0.753982237, each over 2 names; d1 of the last set read 14.
// E0 on the floor-1 wall: (100 + 100 + ⌊200/50⌋ π 10²/4) / 3000 = 0.171386422.
// E1 on the floor-2 wall: (300 + 200 + ⌊250/100⌋ π 12²/4) / 3000 = 0.242064890; its second key,
// the floor-1 wall again, keeps E0's entry.
TEST_F(ExtractDesignDataTest, EdgeMemberTablesAndTheDataTheyCannotCarry) {
  AddEdgeWalls(fixture);
  fakedesign::Install(false, true);
  EdgeMemberTables& t = fakedesign::Library().edgeTables;
  t.namesOfMember = {{5, {L"A", L"B"}}, {6, {}}, {7, {L"C"}}};
  t.barSetsOfName = {{L"A", {{10, 8, 200, 100}}}, {L"B", {{12, 8, 150, 200}, {14, 0, 100, 100}}},
                     {L"C", {{10, 10, 0, 100}}}};
  t.edgeBarsOfName = {{L"E0", {100, 3, 100, 0, 10, 50}}, {L"E1", {300, 2, 200, 0, 12, 100}},
                      {L"E2", {100, 4, 100, 0, 16, 0}}, {L"E3", {1, 1, 1}}};
  t.wallKeysOfName = {{L"E0", {kFloorIds + 32}},
                      {L"E1", {2 * kFloorIds + 32, kFloorIds + 32}},
                      {L"E2", {kFloorIds + 32}},
                      {L"E3", {kFloorIds + 32, 999}}};
  ExtractWallEdgeMembers(fixture.Store(), model);
  ASSERT_EQ(model.wallEdgeMembers2.size(), 1u);  // 6 without names, 7 with a spacing of 0
  const WallEdgeReinforcement& member = model.wallEdgeMembers2.at(5);
  EXPECT_EQ(member.cover, 20.0f);
  EXPECT_EQ(member.diameter, 14.0f);
  EXPECT_EQ(member.gradeCode, 3);
  EXPECT_NEAR(member.perHeight, 1.3430308597, 1e-6);
  EXPECT_NEAR(member.perHeight2, 0.3769911184, 1e-6);
  ASSERT_EQ(model.wallEdgeMembers.size(), 2u);  // E2 (spacing 0) and E3 (short) left out
  const struct {
    int key;
    float diameter;
    int grade;
    double perHeight;
  } cases[] = {{77, 10, 3, 0.171386422}, {78, 12, 2, 0.242064890}};
  for (const auto& c : cases) {
    const WallEdgeReinforcement& edge = model.wallEdgeMembers.at(c.key);
    EXPECT_EQ(edge.cover, 20.0f) << c.key;
    EXPECT_EQ(edge.diameter, c.diameter) << c.key;
    EXPECT_EQ(edge.gradeCode, c.grade) << c.key;
    EXPECT_NEAR(edge.perHeight, c.perHeight, 1e-6) << c.key;
    EXPECT_EQ(edge.perHeight2, edge.perHeight) << c.key;
  }
}

TEST_F(ExtractDesignDataTest, NoEdgeMembersWithoutTheLibraryOrItsProcedure) {
  AddEdgeWalls(fixture);
  ExtractWallEdgeMembers(fixture.Store(), model);
  fakedesign::Install(true, false);
  fakedesign::Library().edgeTables.namesOfMember = {{5, {L"A"}}};
  ExtractWallEdgeMembers(fixture.Store(), model);
  EXPECT_TRUE(model.wallEdgeMembers.empty() && model.wallEdgeMembers2.empty());
}

}  // namespace
