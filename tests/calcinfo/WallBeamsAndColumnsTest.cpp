#include "WallStepsFixture.h"
#include "generation/calcinfo/CalcInfoSteps.h"

using namespace calcinfotest;
using kvq::model::WallIdList;
using kvq::model::WallPiece;

namespace {

// Wall W of floor 1 (6000 × 3000, thickness 200) with an opening 1000 … 2500 along it, sill 900 and
// height 1800: a lintel of 300. Wall L of floor 2 (thickness 300) stands on W's top grid line, its
// opening 1200 … 2700 at sill 600.
class WallBeamsTest : public WallStepsTest {
 protected:
  static constexpr int32_t kW = 1000001, kL = 2000001, kWTop = 1000013;

  void SetUp() override {
    Install(2);
    Node(1000001, 0, 0, 0);
    Node(1000002, 6000, 0, 0);
    Node(1000003, 6000, 0, 3000);
    Node(1000004, 0, 0, 3000);
    Node(2000003, 6000, 0, 6000);
    Node(2000004, 0, 0, 6000);
    Line(1000011, 1000001, 1000002);
    Line(1000012, 1000002, 1000003);
    Line(kWTop, 1000003, 1000004);
    Line(1000014, 1000004, 1000001);
    Line(2000012, 1000003, 2000003);
    Line(2000013, 2000003, 2000004);
    Line(2000014, 2000004, 1000004);
    CPWA& w = Wall(kW, {1000001, 1000002, 1000003, 1000004}, {1000011, 1000012, kWTop, 1000014});
    w.openingStart = 1000;
    w.openingWidth = 1500;
    w.openingSill = 900;
    w.openingHeight = 1800;
    w.wallBeamFactor = 0.7f;
    CPWA& l = Wall(kL, {1000004, 1000003, 2000003, 2000004}, {kWTop, 2000012, 2000013, 2000014});
    l.thickness = 300;
    l.openingStart = 1200;
    l.openingWidth = 1500;
    l.openingSill = 600;
    l.openingHeight = 1800;
  }
  CPWA& W() { return *store.walls.Find(kW); }
  CPWA& L() { return *store.walls.Find(kL); }
};

TEST_F(WallBeamsTest, StackedOpeningsMakeOneBandOfLintelAndSill) {
  CollectWallBeamsAndColumns(pipeline);

  ASSERT_EQ(store.wallBeams.size(), 2u);  // L's lintel is a band of its own, with nothing above
  EXPECT_EQ(store.wallBeams.at(kL).height, 600.0f);
  EXPECT_EQ(store.wallBeams.at(kL).firstWalls.count, 0);
  const WallBeamRecord& band = store.wallBeams.at(kW);
  EXPECT_EQ(band.secondWalls, (WallIdList{1, {kW}}));  // the wall whose lintel it is
  EXPECT_EQ(band.firstWalls, (WallIdList{1, {kL}}));   // the wall whose sill part it is
  EXPECT_EQ(band.height, 900.0f);                      // sill 600 above, lintel 300 below
  EXPECT_FLOAT_EQ(band.value, 800.0f / 3.0f);          // (300 × 600 + 200 × 300) / 900
  EXPECT_EQ(band.factor, 0.7f);
  EXPECT_EQ(W().wallBeamKeys1[0], kW);
  EXPECT_EQ(L().wallBeamKeys2[0], kW);
  EXPECT_EQ(W().wallBeamKeys2[0], 0);
}

TEST_F(WallBeamsTest, WallsOnTheTopLineCountOnAnotherFloorOrWhenNeitherIsOffset) {
  struct Case {
    int floor;
    int32_t offset;
    int lOpeningStart;
    bool upper;
  };
  const Case cases[] = {
      {2, 0, 1200, true},  {2, 30, 1200, true},   // another floor: offsets do not matter
      {1, 0, 1200, true},  {1, 30, 1200, false},  // the same floor: only when neither is offset
      {2, 0, 2600, false},                        // openings 1000 … 2500 and 2600 … 4100 lie apart
  };
  for (const Case& c : cases) {
    store.wallBeams.clear();
    L().floor = c.floor;
    L().offset = c.offset;
    L().openingStart = static_cast<int16_t>(c.lOpeningStart);
    L().wallBeamKeys2 = {};
    CollectWallBeamsAndColumns(pipeline);
    const WallBeamRecord& band = store.wallBeams.at(kW);
    EXPECT_EQ(band.firstWalls.count, c.upper ? 1 : 0) << c.floor << " / " << c.offset << " / " << c.lOpeningStart;
    // Without a wall above, the band is the lintel in W's own thickness.
    if (!c.upper) {
      EXPECT_EQ(band.height, 300.0f);
      EXPECT_EQ(band.value, 200.0f);
    }
  }
}

TEST_F(WallBeamsTest, SomeWallMustBeLeftAboveTheOpening) {
  for (const auto& [height, band] : {std::pair{2099, true}, std::pair{2100, false}}) {
    store.wallBeams.clear();
    W().openingHeight = static_cast<int16_t>(height);
    CollectWallBeamsAndColumns(pipeline);
    EXPECT_EQ(store.wallBeams.count(kW), band ? 1u : 0u) << height;
  }
  // 1 mm left: a band 1 + 600 deep.
  W().openingHeight = 2099;
  CollectWallBeamsAndColumns(pipeline);
  EXPECT_EQ(store.wallBeams.at(kW).height, 601.0f);
}

TEST_F(WallBeamsTest, WallsBeyondTheListCapacityAreLeftOutWithAWarning) {
  // Six more walls of floor 2 on W's top line, each with an opening over W's.
  for (int k = 2; k <= 7; ++k) {
    CPWA& other = Wall(FloorId(2, k), L().corners, {kWTop});
    other.openingStart = 1200;
    other.openingWidth = 1500;
    other.openingSill = 600;
    other.openingHeight = 1800;
  }
  CollectWallBeamsAndColumns(pipeline);
  const WallBeamRecord& band = store.wallBeams.at(kW);
  EXPECT_EQ(band.firstWalls.count, WallIdList::kCapacity);
  EXPECT_EQ(store.walls.Find(FloorId(2, 6))->wallBeamKeys2[0], 0);  // not in the band, not keyed to it
  EXPECT_EQ(log.warnings.size(), 2u);
}

TEST_F(WallStepsTest, NoWallsLeaveTheRecordsAlone) {
  Install(1);
  store.wallColumns[5].values = {1, 2, 3};
  CollectWallBeamsAndColumns(pipeline);
  EXPECT_EQ(store.wallColumns.size(), 1u);
  EXPECT_TRUE(store.wallBeams.empty());
}

// A wall of natural floor n: number on floor, plan from x0 along x, 3000 high.
CPWA& PlainWall(WallStepsTest& test, CPDataSS& store, int n, int number, float x0, float length) {
  const float z = 3000.0f * static_cast<float>(n - 1);
  const int32_t base = FloorId(n, number * 10);
  auto node = [&](int k, float x, float zk) {
    CPJD& p = store.nodes[base + k];
    p.id = base + k;
    p.floor = n;
    p.SetPosition({x, 0, zk});
    return base + k;
  };
  const std::array<int32_t, 4> corners{node(1, x0, z), node(2, x0 + length, z), node(3, x0 + length, z + 3000),
                                       node(4, x0, z + 3000)};
  CPWA& wall = store.walls.FindOrInsert(FloorId(n, number));
  wall.id = FloorId(n, number);
  wall.floor = n;
  wall.numberOnFloor = number;
  wall.thickness = 200;
  wall.corners = corners;
  (void)test;
  return wall;
}

TEST_F(WallStepsTest, WallColumnsPerNaturalFloorOfTheStandardFloor) {
  Install(3);
  for (int n = 1; n <= 3; ++n) {
    PlainWall(*this, store, n, 1, 0, 6000);
    CPWA& opened = PlainWall(*this, store, n, 2, 7000, 4000);
    opened.thickness = 250;
    opened.openingStart = 1;  // no stretch before the opening: 1 mm is not enough
    opened.openingWidth = 1000;
    opened.openingHeight = 2000;
  }
  pipeline.wallChainsByStdFloor = {{{1, {{1, 0}}}, {2, {{2, 1}, {2, 2}}}, {3, {{7, 0}}}}};

  CollectWallBeamsAndColumns(pipeline);

  ASSERT_EQ(store.wallColumns.size(), 6u);  // chain 3 names no wall: its records go
  for (int n = 1; n <= 3; ++n) {
    const WallColumnRecord& whole = store.wallColumns.at(FloorId(n, 1));
    EXPECT_EQ(whole.wallPieces, (std::vector<WallPiece>{{FloorId(n, 1), 0}}));
    EXPECT_EQ(whole.values, (std::array<float, 3>{6000, 200, 3000}));
    const WallColumnRecord& after = store.wallColumns.at(FloorId(n, 2));
    EXPECT_EQ(after.wallPieces, (std::vector<WallPiece>{{FloorId(n, 2), 2}}));
    EXPECT_EQ(after.values, (std::array<float, 3>{2999, 250, 3000}));  // 4000 - 1 - 1000
    EXPECT_EQ(store.walls.Find(FloorId(n, 1))->wallColumnKeys, (std::array<int32_t, 2>{FloorId(n, 1), 0}));
    EXPECT_EQ(store.walls.Find(FloorId(n, 2))->wallColumnKeys, (std::array<int32_t, 2>{0, FloorId(n, 2)}));
  }
}

TEST_F(WallStepsTest, StretchAfterTheOpeningNeedsMoreThanOneMillimetre) {
  Install(1);
  for (const auto& [start, piece] : {std::pair{2999, false}, std::pair{2998, true}}) {
    store.wallColumns.clear();
    CPWA& wall = PlainWall(*this, store, 1, 1, 0, 4000);
    wall.openingStart = static_cast<int16_t>(start);
    wall.openingWidth = 1000;
    wall.openingHeight = 2000;
    pipeline.wallChainsByStdFloor = {{{1, {{1, 2}}}}};
    CollectWallBeamsAndColumns(pipeline);
    EXPECT_EQ(store.wallColumns.count(FloorId(1, 1)), piece ? 1u : 0u) << start;
  }
}

}  // namespace
