// The index pass: the nodes of each (floor, tower) and the towers of each floor.
#include "DesignDataTestSupport.h"

#include "output/designdata/Decoding.h"

#include <gtest/gtest.h>

using namespace designdatatest;
using namespace kvq::output;

namespace {

using TowerNodes = decltype(CToQelmData::TowerNodes);

// In the fixture, node 1000001 ends two beams and a column and is listed by a wall: it is listed
// once. The column's and the brace's base nodes 1 and 2 (no floor) are under (0, 0); beam
// 1000003's base node 4 is nowhere; node 2000001 of a first-floor coupling beam is not on its floor.
TEST(DesignDataNodeIndex, TheFixtureFilesEachNodeOnceUnderItsMembersFloorAndTower) {
  CToQelmData read;
  ASSERT_FALSE(DecodeDesignData(read, GoldenBytes("fixture.2ds")).has_value());
  const TowerNodes expected{{{0, 0}, {1, 2}},
                            {{1, 1}, {1000001, 1000002, 1000003}},
                            {{1, 2}, {1000003, 1000004}},
                            {{2, 1}, {2000001, 2000002}}};
  EXPECT_EQ(read.TowerNodes, expected);
  EXPECT_EQ(read.FloorTowers, (std::vector<std::vector<int32_t>>{{1, 2}, {1}}));
  EXPECT_EQ(read.NodeMap.size(), 9u);
}

TEST(DesignDataNodeIndex, MembersFileTheirNodesByTheirOwnRules) {
  const struct {
    const char* what;
    std::function<void(CToQelmData&)> add;
    TowerNodes expected;
  } cases[] = {
      {"a column's end node missing from the nodes gains a zero record: no floor",
       [](CToQelmData& s) {
         DsdColumn& c = s.ColumnMap[1];
         c.Floor = 3, c.Tower = 2, c.NodeI = 77, c.NodeJ = 78;
         s.NodeMap[78].Floor = 3;
       },
       {{{0, 0}, {77}}, {{3, 2}, {78}}}},
      {"a brace of no floor files its base nodes under its own tower",
       [](CToQelmData& s) {
         DsdBrace& b = s.BraceMap[1];
         b.Floor = 0, b.Tower = 4, b.NodeI = 5, b.NodeJ = 6;
         s.NodeMap[5], s.NodeMap[6].Floor = 1;
       },
       {{{0, 4}, {5}}}},
      {"a beam files only its nodes on its floor",
       [](CToQelmData& s) {
         DsdBeam& b = s.BeamMap[1];
         b.Floor = 2, b.Tower = 1, b.NodeI = 5, b.NodeJ = 6;
         s.NodeMap[5], s.NodeMap[6].Floor = 2;
       },
       {{{2, 1}, {6}}}},
      {"a coupling beam files its nodes on its floor, not those of no floor",
       [](CToQelmData& s) {
         DsdWallBeam& w = s.WallBeamMap[1];
         w.Floor = 2, w.Tower = 1, w.Nodes = {7, 6, 5, 6}, w.NodeCount = 4;
         s.NodeMap[5], s.NodeMap[6].Floor = 2, s.NodeMap[7].Floor = 2;
       },
       {{{2, 1}, {6, 7}}}},
      {"a wall files its first list on its floor or of no floor, its second list of no floor",
       [](CToQelmData& s) {
         DsdWall& w = s.WallMap[1];
         w.Floor = 2, w.Tower = 3, w.List1 = {8, 5, 9}, w.List2 = {6, 9}, w.List1Count = 3, w.List2Count = 2;
         s.NodeMap[5], s.NodeMap[6], s.NodeMap[8].Floor = 2, s.NodeMap[9].Floor = 1;
       },
       {{{0, 0}, {5, 6}}, {{2, 3}, {8}}}},
  };
  for (const auto& c : cases) {
    CToQelmData set;
    c.add(set);
    set.BuildNodeIndex();
    EXPECT_EQ(set.TowerNodes, c.expected) << c.what;
  }
}

// FloorTowers has a list for each floor that both the floor count and the stored tower floors
// have.
TEST(DesignDataNodeIndex, FloorTowersTakeTheSmallerOfTheFloorCountAndTheTowerFloors) {
  const struct {
    int32_t floorCount;
    std::size_t lists;
  } cases[] = {{3, 2}, {2, 2}, {1, 1}, {0, 0}, {-1, 0}};
  for (const auto& c : cases) {
    CToQelmData set;
    set.FloorCount = c.floorCount;
    set.TowerFloors.resize(2);
    set.TowerFloors[0][2], set.TowerFloors[0][1], set.TowerFloors[1][3];
    set.BuildNodeIndex();
    const std::vector<std::vector<int32_t>> all{{1, 2}, {3}};
    EXPECT_EQ(set.FloorTowers, std::vector<std::vector<int32_t>>(all.begin(), all.begin() + c.lists)) << c.floorCount;
  }
}

}  // namespace

namespace {

// Members in any order, with end nodes near and far from each other and some the set lacks: every
// node is found on its floor (the lookup searches from the last node found).
TEST(DesignDataNodeIndex, EveryEndNodeIsFoundWhateverTheOrderOfTheMembers) {
  CToQelmData set;
  for (int32_t floor = 0; floor <= 3; ++floor) {
    for (int32_t n = 1; n <= 50; ++n) set.NodeMap[floor * 1000 + n].Floor = floor;
  }
  TowerNodes expected;
  uint32_t seed = 12345;
  const auto next = [&seed](uint32_t range) {
    seed = seed * 1103515245u + 12345u;
    return static_cast<int32_t>((seed >> 8) % range);
  };
  for (int32_t id = 1; id <= 400; ++id) {
    DsdColumn& column = set.ColumnMap[id];
    column.Floor = 1 + next(3);
    column.Tower = 1 + next(2);
    column.NodeI = next(4) * 1000 + 1 + next(55);  // numbers above 50 are missing: no floor
    column.NodeJ = next(4) * 1000 + 1 + next(55);
    for (const int32_t node : {column.NodeI, column.NodeJ}) {
      const int32_t floor = node % 1000 > 50 ? 0 : node / 1000;
      if (floor == column.Floor) expected[{column.Floor, column.Tower}].push_back(node);
      if (floor == 0) expected[{0, 0}].push_back(node);
    }
  }
  for (auto& [key, nodes] : expected) {
    std::sort(nodes.begin(), nodes.end());
    nodes.erase(std::unique(nodes.begin(), nodes.end()), nodes.end());
  }
  set.BuildNodeIndex();
  EXPECT_EQ(set.TowerNodes, expected);
  for (const auto& [id, column] : set.ColumnMap) {
    EXPECT_TRUE(set.NodeMap.contains(column.NodeI) && set.NodeMap.contains(column.NodeJ));
  }
}

}  // namespace
