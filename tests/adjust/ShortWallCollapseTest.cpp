// Short walls and very short grid lines collapsed onto one of their ends.
#include "NodeMergeFixture.h"

#include "generation/Generation.h"

namespace mergetest {
namespace {

class ShortWalls : public NodeMergeTest {
 protected:
  // Nodes by number on floor 1: top i, top j, bottom i, bottom j of a wall from numbers t.
  static std::array<int32_t, 4> Corners(int t) {
    return {OnFloor(1, t), OnFloor(1, t + 1), OnFloor(1, t + 50), OnFloor(1, t + 51)};
  }
  static int32_t WallId(int n) { return OnFloor(1, 1000 + 10 * n); }
};

TEST_F(ShortWalls, AWallUpToTheThresholdCollapsesOntoEndJ) {
  // Alone, both ends have the same statistics: end j stays.
  for (const auto& [length, collapses] : {std::pair{180.0f, true}, std::pair{181.0f, false}}) {
    store.nodes.clear();
    store.gridLines.clear();
    store.walls.Clear();
    PlainWall(WallId(1), Corners(1), 0.0f, 0.0f, length, 0.0f);
    pipeline.CollapseShortWalls();
    EXPECT_EQ(store.walls.Size(), collapses ? 0u : 1u) << length;
    EXPECT_EQ(Has(OnFloor(1, 1)), !collapses) << length;   // top i
    EXPECT_EQ(Has(OnFloor(1, 51)), !collapses) << length;  // bottom i
    EXPECT_TRUE(Has(OnFloor(1, 2)));
    EXPECT_TRUE(Has(OnFloor(1, 52)));
    EXPECT_EQ(ModelFaults(store), "") << length;
  }
}

TEST_F(ShortWalls, TheThresholdComesFromTheKeyAndANonNumberMeansZero) {
  SetKeys({L"墙长忽略=100"});
  PlainWall(WallId(1), Corners(1), 0.0f, 0.0f, 150.0f, 0.0f);
  pipeline.CollapseShortWalls();
  EXPECT_EQ(store.walls.Size(), 1u);

  SetKeys({L"墙长忽略=abc"});
  // A wall of no length (its top corners stand on one another) still collapses.
  PlainWall(WallId(2), Corners(11), 5000.0f, 0.0f, 5000.0f, 0.0f);
  pipeline.CollapseShortWalls();
  EXPECT_NE(store.walls.Find(WallId(1)), nullptr);
  EXPECT_EQ(store.walls.Find(WallId(2)), nullptr);
}

TEST_F(ShortWalls, ASolidWallNeverCollapses) {
  PlainWall(WallId(1), Corners(1), 0.0f, 0.0f, 100.0f, 0.0f);
  host.solid.insert(WallId(1));
  pipeline.CollapseShortWalls();
  EXPECT_EQ(store.walls.Size(), 1u);
  EXPECT_TRUE(pipeline.mergedNodes.empty());
}

TEST_F(ShortWalls, AShortWallBetweenARunAndACornerCollapsesOntoTheCorner) {
  // A run of two walls along x meets the short wall at its top i (x = 1000); at its top j (x = 1150)
  // a wall turns along y.
  PlainWall(WallId(1), Corners(1), 0.0f, 0.0f, 1000.0f, 0.0f);
  PlainWall(WallId(2), {OnFloor(1, 2), OnFloor(1, 3), OnFloor(1, 52), OnFloor(1, 53)}, 1000.0f, 0.0f, 1150.0f, 0.0f);
  PlainWall(WallId(3), {OnFloor(1, 3), OnFloor(1, 4), OnFloor(1, 53), OnFloor(1, 54)}, 1150.0f, 0.0f, 1150.0f, 2000.0f);

  pipeline.CollapseShortWalls();

  EXPECT_EQ(store.walls.Find(WallId(2)), nullptr);
  EXPECT_FALSE(Has(OnFloor(1, 2)));
  EXPECT_FALSE(Has(OnFloor(1, 52)));
  const CPWA& run = *store.walls.Find(WallId(1));
  EXPECT_EQ(run.corners, (std::array<int32_t, 4>{OnFloor(1, 51), OnFloor(1, 53), OnFloor(1, 3), OnFloor(1, 1)}));
  EXPECT_EQ(ModelFaults(store), "");
}

TEST_F(ShortWalls, AnInclinedWallWithALongBottomStays) {
  // Top 150 long, bottom 300 long, drifting 100 off its base.
  CPWA& wall = PlainWall(WallId(1), Corners(1), 0.0f, 0.0f, 150.0f, 0.0f);
  store.nodes.at(OnFloor(1, 52)).x = 300.0f;
  wall.offset = 100;
  pipeline.CollapseShortWalls();
  EXPECT_EQ(store.walls.Size(), 1u);
  EXPECT_EQ(store.nodes.size(), 4u);
}

TEST_F(ShortWalls, ALongWallWhoseBaseCollapsedKeepsItsBaseNode) {
  // A wall 1000 long at its top standing on a base 40 long: the base line collapses, but the wall
  // keeps both base nodes; the merge is recorded.
  CPWA& wall = PlainWall(WallId(1), Corners(1), 0.0f, 0.0f, 1000.0f, 0.0f);
  store.nodes.at(OnFloor(1, 51)).x = 480.0f;
  store.nodes.at(OnFloor(1, 52)).x = 520.0f;
  pipeline.CollapseShortWalls();
  EXPECT_NE(store.walls.Find(wall.id), nullptr);
  EXPECT_TRUE(Has(OnFloor(1, 51)));
  EXPECT_TRUE(Has(OnFloor(1, 52)));
  EXPECT_EQ(pipeline.mergedNodes, (std::map<int, int>{{OnFloor(1, 51), OnFloor(1, 52)}}));
  EXPECT_EQ(ModelFaults(store), "");
}

struct GridLineCase {
  const char* name;
  float length;
  float rise;  // height of node j above node i
  bool coupling;
  bool solid;
  bool ignoreSolid;
  bool column;
  bool collapses;
};

TEST_F(ShortWalls, VeryShortGridLinesCollapseUnderTheRightMembers) {
  const GridLineCase cases[] = {
      {"50 mm without a beam", 50.0f, 0.0f, false, false, false, false, true},
      {"51 mm without a beam", 51.0f, 0.0f, false, false, false, false, false},
      {"120 mm under a coupling beam", 120.0f, 0.0f, true, false, false, false, true},
      {"120 mm under an ordinary beam", 120.0f, 0.0f, false, false, false, false, false},
      {"120 mm under a solid coupling beam", 120.0f, 0.0f, true, true, false, false, false},
      {"120 mm under a solid one with the export's switch", 120.0f, 0.0f, true, true, true, false, true},
      {"a column 40 mm long in plan, 72 in space", 40.0f, 60.0f, false, false, false, true, false},
      {"the same line without the column", 40.0f, 60.0f, false, false, false, false, true},
      {"40 mm rising 81 mm", 40.0f, 81.0f, false, false, false, false, false},
      {"40 mm rising 80 mm", 40.0f, 80.0f, false, false, false, false, true},
  };
  for (const GridLineCase& c : cases) {
    store.nodes.clear();
    store.gridLines.clear();
    store.beams.Clear();
    store.columns.Clear();
    host.solid.clear();
    const int32_t line = Line(OnFloor(1, 100), Node(OnFloor(1, 1), 0.0f, 0.0f, 3000.0f),
                              Node(OnFloor(1, 2), c.length, 0.0f, 3000.0f + c.rise));
    if (c.column) {
      Column(line);
    } else {
      CPBE& beam = Beam(line);
      beam.couplingBeam = c.coupling ? 1 : 0;
      if (c.solid) host.solid.insert(line);
    }
    pipeline.options.ignoreSolidElements = c.ignoreSolid;
    pipeline.CollapseShortWalls();
    EXPECT_EQ(store.gridLines.count(line) == 0, c.collapses) << c.name;
    // Ends with equal statistics: node i goes.
    EXPECT_EQ(Has(OnFloor(1, 1)), !c.collapses) << c.name;
    EXPECT_EQ(ModelFaults(store), "") << c.name;
  }
}

}  // namespace
}  // namespace mergetest
