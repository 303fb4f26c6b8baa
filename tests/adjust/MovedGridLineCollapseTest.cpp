// Grid lines the joint adjustment turned inside out collapse onto the end that crossed over; walls
// on them follow with their other edge, and long walls keep their base.
#include "JointAdjustFixture.h"

using namespace jointadjusttest;

namespace {

// Checks how the pipeline treats a line whose ends swap order once adjusted positions are applied.
// Each test adds nodes at their original places, puts the moved places in adjustedCoords, and then
// runs CollapseMovedGridLines. The outcome is read from mergedNodes, which maps a dropped node to
// its survivor, and from what the store still holds. Beam, WallAlongX and the tests share these
// ids, so a test that loops must clear both maps between passes.
constexpr int32_t kCollapsingI = 1000001, kCollapsingJ = 1000002, kCollapsingLine = 1000301;

class MovedLineCollapseTest : public JointAdjustTest {
 public:
  // A beam from (0, 0) to (length, 0) at 3000 mm, the ends moved to the given plan positions
  // (none: not adjusted).
  void Beam(float length, std::optional<std::pair<float, float>> movedI, std::optional<std::pair<float, float>> movedJ,
            float heightJ = 3000.0f) {
    AddNode(kCollapsingI, 0, 0, 3000);
    AddNode(kCollapsingJ, length, 0, heightJ);
    AddBeam(kCollapsingLine, kCollapsingI, kCollapsingJ);
    // The node keeps its original place and only this map holds the moved one, so both directions
    // of the line stay comparable. The height is repeated unchanged, which makes each move purely
    // a plan move.
    if (movedI) Store().adjustedCoords[kCollapsingI] = {movedI->first, movedI->second, 3000.0f};
    if (movedJ) Store().adjustedCoords[kCollapsingJ] = {movedJ->first, movedJ->second, heightJ};
  }
  // A wall along x on floor 1, 3000 high: tops 1000001 and 1000002 over bases 1 and 2.
  void WallAlongX(float length) {
    AddNode(1000001, 0, 0, 3000);
    AddNode(1000002, length, 0, 3000);
    AddNode(1, 0, 0, 0);
    AddNode(2, length, 0, 0);
    // The corners run round the wall: along the base from 1 to 2, then back along the top from
    // 1000002 to 1000001.
    AddWall(1000101, {1, 2, 1000002, 1000001}, 0);
  }
  bool Collapsed() {
    return Store().beams.Find(kCollapsingLine) == nullptr && !Store().gridLines.contains(kCollapsingLine);
  }
  int32_t MergedInto(int32_t node) {
    const auto found = pipeline.mergedNodes.find(node);
    // 0 means the node has no entry. Only one step is looked up; a chain of merges is not
    // followed.
    return found != pipeline.mergedNodes.end() ? found->second : 0;
  }
};

TEST_F(MovedLineCollapseTest, ALineWhoseEndWasPushedPastTheOtherCollapsesOntoTheEndThatCrossed) {
  // End i lands 30 mm beyond j, so the line now runs from 130 back to 100, the reverse of its old
  // direction.
  Beam(100.0f, std::pair{130.0f, 0.0f}, std::nullopt);
  pipeline.CollapseMovedGridLines();
  EXPECT_TRUE(Collapsed());
  EXPECT_EQ(MergedInto(kCollapsingJ), kCollapsingI);
  EXPECT_EQ(Store().FindNode(kCollapsingJ), nullptr);
  EXPECT_NE(Store().FindNode(kCollapsingI), nullptr);
}

TEST_F(MovedLineCollapseTest, AWallNodeSurvivesANodeOnNoWall) {
  Beam(100.0f, std::pair{130.0f, 0.0f}, std::nullopt);
  AddNode(11, 100, 0, 0);
  AddNode(12, 100, 3000, 0);
  AddNode(1000012, 100, 3000, 3000);
  // Makes end j a wall corner. The move is the same as in the test above, yet the survivor
  // switches from i to j: belonging to a wall outranks having crossed over.
  AddWall(1000101, {11, 12, 1000012, kCollapsingJ}, 0);
  pipeline.CollapseMovedGridLines();
  EXPECT_TRUE(Collapsed());
  EXPECT_EQ(MergedInto(kCollapsingI), kCollapsingJ);
  EXPECT_EQ(Store().FindNode(kCollapsingI), nullptr);
}

TEST_F(MovedLineCollapseTest, LinesThatStayTheWayTheyRan) {
  const struct {
    const char* what;
    float length, heightJ;
    std::optional<std::pair<float, float>> movedI, movedJ;
  } cases[] = {
      {"40 long: not examined", 40.0f, 3000.0f, std::pair{70.0f, 0.0f}, std::nullopt},
      {"ends 50 apart in height: not examined", 100.0f, 3050.0f, std::pair{130.0f, 0.0f}, std::nullopt},
      {"neither end adjusted", 100.0f, 3000.0f, std::nullopt, std::nullopt},
      {"end i moved beside j, not past it", 100.0f, 3000.0f, std::pair{130.0f, 60.0f}, std::nullopt},
      {"both ends moved, the line turned 108 degrees", 100.0f, 3000.0f, std::pair{60.0f, 30.0f},
       std::pair{40.0f, -30.0f}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Beam writes only the moves it is given, so an old entry would leak into later cases. Without
    // this, the case with neither end adjusted would still find end i at 130, past j at 100.
    Store().adjustedCoords.clear();
    pipeline.mergedNodes.clear();
    Beam(c.length, c.movedI, c.movedJ, c.heightJ);
    pipeline.CollapseMovedGridLines();
    EXPECT_FALSE(Collapsed());
    EXPECT_TRUE(pipeline.mergedNodes.empty());
  }
}

TEST_F(MovedLineCollapseTest, ALineTurnedRoundWithoutCrossingCollapsesOntoEndI) {
  // Turned by 160.7 degrees, each moved end more than 10 mm off the other's way.
  Beam(1000.0f, std::pair{700.0f, 100.0f}, std::pair{300.0f, -40.0f});
  pipeline.CollapseMovedGridLines();
  EXPECT_TRUE(Collapsed());
  EXPECT_EQ(MergedInto(kCollapsingJ), kCollapsingI);
}

TEST_F(MovedLineCollapseTest, AnArcWhoseStartWentRoundPastItsEndCollapsesOntoTheMovedStart) {
  AddNode(1000010, 0, 0, 3000);
  for (const bool reversed : {false, true}) {
    SCOPED_TRACE(reversed ? "listed clockwise" : "listed counter-clockwise");
    pipeline.mergedNodes.clear();
    Store().adjustedCoords.clear();
    // Ends and line are added again in each pass because the first pass collapses them; the centre
    // is added once, before the loop.
    AddNode(kCollapsingI, 1000, 0, 3000);
    AddNode(kCollapsingJ, 0, 1000, 3000);
    AddLine(kCollapsingLine, reversed ? kCollapsingJ : kCollapsingI, reversed ? kCollapsingI : kCollapsingJ, 1000010);
    // The start moved round past the end; the end of the line listed the other way moved back a
    // little, along its arc, which is no crossing.
    if (reversed) {
      Store().adjustedCoords[kCollapsingJ] = {100.0f, 995.0f, 3000.0f};
    } else {
      // On the quarter circle of radius 1000 from 0 to 90 degrees, this point lies at about 95.7
      // degrees, just past the end. The other branch's point lies at about 84.3 degrees, still
      // between the ends.
      Store().adjustedCoords[kCollapsingI] = {-100.0f, 995.0f, 3000.0f};
    }
    pipeline.CollapseMovedGridLines();
    if (reversed) {
      EXPECT_TRUE(pipeline.mergedNodes.empty());
      EXPECT_TRUE(Store().gridLines.contains(kCollapsingLine));
    } else {
      EXPECT_EQ(MergedInto(kCollapsingJ), kCollapsingI);
      EXPECT_FALSE(Store().gridLines.contains(kCollapsingLine));
    }
  }
}

TEST_F(MovedLineCollapseTest, AShortWallFollowsItsCollapsedTopWithItsBase) {
  WallAlongX(150.0f);
  // Only the top is adjusted, 20 mm past the other top node at 150. The base nodes have no moves
  // of their own, so the merge of 2 into 1 can only come from the wall following its top.
  Store().adjustedCoords[1000001] = {170.0f, 0.0f, 3000.0f};
  pipeline.CollapseMovedGridLines();
  EXPECT_EQ(MergedInto(1000002), 1000001);
  EXPECT_EQ(MergedInto(2), 1);
  EXPECT_EQ(Store().walls.Find(1000101), nullptr);
  EXPECT_EQ(Store().FindNode(2), nullptr);
}

TEST_F(MovedLineCollapseTest, ALongWallWhoseBaseCollapsesKeepsBothBaseNodes) {
  WallAlongX(6000.0f);
  Store().adjustedCoords[1] = {6100.0f, 0.0f, 0.0f};
  pipeline.CollapseMovedGridLines();
  EXPECT_EQ(MergedInto(2), 1);
  // The merge is recorded in the map, but the node stays in the store, so a map entry alone does
  // not prove that a node is gone. The 6000 mm wall still needs both base nodes for its four
  // edges.
  EXPECT_NE(Store().FindNode(2), nullptr);
  EXPECT_NE(Store().walls.Find(1000101), nullptr);
  EXPECT_EQ(Store().walls.Find(1000101)->boundary.size(), 4u);
}

}  // namespace
