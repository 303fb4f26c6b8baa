// Frame joints where eccentric members meet: where the joint goes for each mix of members, and
// which joints and wall nodes stay.
#include "JointAdjustFixture.h"

#include "generation/adjust/JointPosition.h"
#include "generation/adjust/MemberLines.h"

#include <cmath>

using namespace jointadjusttest;
using kvq::services::MemberLine;

namespace {

// Floor-1 tops at 3000 mm over floor-0 bottoms.
constexpr int32_t kCorner = 1000001, kEastTop = 1000002, kNorthTop = 1000003;
constexpr int32_t kCornerBase = 1, kEastBase = 2, kNorthBase = 3;
constexpr float kTop = 3000.0f;

class FrameJointTest : public JointAdjustTest {
 public:
  // A floor-1 node over a floor-0 node at the plan point.
  void Stack(int32_t top, int32_t base, float x, float y) {
    AddNode(top, x, y, kTop);
    AddNode(base, x, y, 0);
  }
  // Two walls meeting at a corner at the origin: one east along x, one north along y.
  void CornerOfTwoWalls(int32_t eastOffset, int32_t northOffset) {
    Stack(kCorner, kCornerBase, 0, 0);
    Stack(kEastTop, kEastBase, 6000, 0);
    Stack(kNorthTop, kNorthBase, 0, 6000);
    AddWall(1000101, {kCornerBase, kEastBase, kEastTop, kCorner}, eastOffset);
    AddWall(1000102, {kCornerBase, kNorthBase, kNorthTop, kCorner}, northOffset);
  }
};

void ExpectJointAt(const Point3f& p, float x, float y, float z) {
  EXPECT_NEAR(p.x, x, 0.01f);
  EXPECT_NEAR(p.y, y, 0.01f);
  EXPECT_NEAR(p.z, z, 0.01f);
}

TEST_F(FrameJointTest, ACornerOfTwoEccentricWallsMovesToTheCrossingOfTheirOffsetLines) {
  // The east wall runs left to right and moves 100 to its left (+y); the north wall runs upwards
  // and moves 100 to its left (-x).
  CornerOfTwoWalls(100, 100);
  pipeline.AdjustFrameJointCoord();
  ExpectJointAt(Moved(kCorner), -100.0f, 100.0f, kTop);
  // A wall's free end goes to the end of its own offset line.
  ExpectJointAt(Moved(kEastTop), 6000.0f, 100.0f, kTop);
  ExpectJointAt(Moved(kNorthTop), -100.0f, 6000.0f, kTop);
  // The bottom corners follow the top corners above them, at their own height.
  ExpectJointAt(Moved(kCornerBase), -100.0f, 100.0f, 0.0f);
  ExpectJointAt(Moved(kEastBase), 6000.0f, 100.0f, 0.0f);
  // The node table keeps the host's positions.
  ExpectJointAt(Store().FindNode(kCorner)->Position(), 0.0f, 0.0f, kTop);
}

TEST_F(FrameJointTest, AJointWhereOnlyCentredMembersMeetKeepsItsPosition) {
  CornerOfTwoWalls(1, -1);  // within 1 mm counts as centred
  AddColumn(1000201, kCorner, kCornerBase, 1.0f, -1.0f);
  AddBeam(1000301, kEastTop, kNorthTop, 1.0f);
  pipeline.AdjustFrameJointCoord();
  EXPECT_TRUE(Store().adjustedCoords.empty());
}

TEST_F(FrameJointTest, TwoCollinearEccentricWallsMeetAtTheMeanOfTheirShiftedEnds) {
  Stack(kCorner, kCornerBase, 3000, 0);
  Stack(kEastTop, kEastBase, 6000, 0);
  Stack(kNorthTop, kNorthBase, 0, 0);
  AddWall(1000101, {kNorthBase, kCornerBase, kCorner, kNorthTop}, 100);
  AddWall(1000102, {kCornerBase, kEastBase, kEastTop, kCorner}, 60);
  pipeline.AdjustFrameJointCoord();
  ExpectJointAt(Moved(kCorner), 3000.0f, 80.0f, kTop);
}

TEST_F(FrameJointTest, AColumnAtAWallGoesSquareOntoTheOffsetWallLine) {
  CornerOfTwoWalls(100, 0);
  Store().walls.Erase(1000102);
  AddColumn(1000201, kCorner, kCornerBase, 50.0f, 30.0f);  // section centre (50, 30)
  pipeline.AdjustFrameJointCoord();
  ExpectJointAt(Moved(kCorner), 50.0f, 100.0f, kTop);
}

TEST_F(FrameJointTest, AColumnAtAnArcWallGoesRadiallyOntoTheWallsOffsetArc) {
  // A quarter arc of radius 5000 about the origin, moved out to 5100; the column's section centre
  // lies 100 inside the arc's end, on the radius through it.
  AddNode(1000009, 0, 0, kTop);
  Stack(kCorner, kCornerBase, 5000, 0);
  Stack(kNorthTop, kNorthBase, 0, 5000);
  AddWall(1000101, {kCornerBase, kNorthBase, kNorthTop, kCorner}, 100);
  Store().gridLines.at(10001013).arcCentre = 1000009;
  AddColumn(1000201, kCorner, kCornerBase, -100.0f, 0.0f);
  pipeline.AdjustFrameJointCoord();
  ExpectJointAt(Moved(kCorner), 5100.0f, 0.0f, kTop);
  // The wall's other end moves out along its own radius.
  ExpectJointAt(Moved(kNorthTop), 0.0f, 5100.0f, kTop);
}

TEST_F(FrameJointTest, AnEccentricBeamAloneMovesItsJointToTheEndOfItsShiftedLine) {
  AddNode(kCorner, 0, 0, kTop);
  AddNode(kEastTop, 6000, 0, kTop);
  AddBeam(1000301, kCorner, kEastTop, 150.0f);
  pipeline.AdjustFrameJointCoord();
  ExpectJointAt(Moved(kCorner), 0.0f, 150.0f, kTop);
  ExpectJointAt(Moved(kEastTop), 6000.0f, 150.0f, kTop);
}

// A beam end is listed only at a joint that holds no wall and no column: at the top of a centred
// column an eccentric beam moves nothing, while its other end, where it is alone, goes to the end
// of its shifted line.
TEST_F(FrameJointTest, AnEccentricBeamAtACentredColumnsTopLeavesTheJointInPlace) {
  Stack(kCorner, kCornerBase, 0, 0);
  AddNode(kEastTop, 6000, 0, kTop);
  AddColumn(1000201, kCorner, kCornerBase, 1.0f, -1.0f);  // within 1 mm counts as centred
  AddBeam(1000301, kCorner, kEastTop, 150.0f);
  pipeline.AdjustFrameJointCoord();
  EXPECT_FALSE(IsMoved(kCorner));
  ExpectJointAt(Moved(kEastTop), 6000.0f, 150.0f, kTop);
}

TEST_F(FrameJointTest, TwoEccentricBeamsMeetWhereTheirShiftedLinesCross) {
  AddNode(kCorner, 0, 0, kTop);
  AddNode(kEastTop, 6000, 0, kTop);
  AddNode(kNorthTop, 0, 6000, kTop);
  AddBeam(1000301, kCorner, kEastTop, 150.0f);
  AddBeam(1000302, kCorner, kNorthTop, 0.0f);
  pipeline.AdjustFrameJointCoord();
  ExpectJointAt(Moved(kCorner), 0.0f, 150.0f, kTop);
  EXPECT_FALSE(IsMoved(kNorthTop));  // its only member is centred
}

TEST_F(FrameJointTest, WithTheWallCheckAColumnJointUnderAWallKeepsItsPlace) {
  // A wall on floor 2 stands on the top of a floor-1 column whose section is off its joint.
  for (const bool check : {false, true}) {
    SCOPED_TRACE(check ? "wall check on" : "wall check off");
    Store().adjustedCoords.clear();
    SetKeys({check ? L"框架节点上层有墙时不调整坐标=1" : L"框架节点上层有墙时不调整坐标=0"});
    AddNode(kCorner, 0, 0, kTop);
    AddNode(kEastTop, 6000, 0, kTop);
    AddNode(kCornerBase, 0, 0, 0);
    AddNode(2000001, 0, 0, 6000);
    AddNode(2000002, 6000, 0, 6000);
    AddWall(2000101, {kCorner, kEastTop, 2000002, 2000001}, 0);
    AddColumn(1000201, kCorner, kCornerBase, 40.0f, 0.0f);
    pipeline.AdjustFrameJointCoord();
    ExpectJointAt(Moved(kCorner), check ? 0.0f : 40.0f, 0.0f, kTop);
  }
}

TEST_F(FrameJointTest, TopEdgeNodesFollowCornersThatMovedFiftyMillimetresOrMore) {
  for (const int32_t offset : {100, 30}) {
    SCOPED_TRACE(offset);
    Store().adjustedCoords.clear();
    AddNode(kCorner, 0, 0, kTop);
    AddNode(kEastTop, 6000, 0, kTop);
    AddNode(1000009, 3000, 0, kTop);  // a node on the wall's top between its corners
    AddNode(kCornerBase, 0, 0, 0);
    AddNode(kEastBase, 6000, 0, 0);
    AddWall(1000101, {kCornerBase, kEastBase, kEastTop, kCorner}, offset, {kEastTop, 1000009, kCorner});
    pipeline.AdjustFrameJointCoord();
    if (offset == 100) {
      ExpectJointAt(Moved(1000009), 3000.0f, 100.0f, kTop);
    } else {
      ExpectJointAt(Moved(kCorner), 0.0f, 30.0f, kTop);
      EXPECT_FALSE(IsMoved(1000009));
    }
  }
}

TEST_F(FrameJointTest, AColumnBaseMovesUnderItsMovedTopUnlessItIsAJointOfAFloor) {
  AddNode(kCorner, 0, 0, kTop);
  AddNode(kCornerBase, 0, 0, 0);
  AddColumn(1000201, kCorner, kCornerBase, 80.0f, 0.0f);
  // A floor-2 column on the floor-1 joint of a beam.
  AddNode(2000001, 6000, 0, 6000);
  AddNode(kEastTop, 6000, 0, kTop);
  AddNode(kNorthTop, 6000, 6000, kTop);
  AddBeam(1000301, kEastTop, kNorthTop);
  AddColumn(2000201, 2000001, kEastTop, 0.0f, 80.0f);
  pipeline.AdjustFrameJointCoord();
  ExpectJointAt(Moved(kCorner), 80.0f, 0.0f, kTop);
  ExpectJointAt(Moved(kCornerBase), 80.0f, 0.0f, 0.0f);
  ExpectJointAt(Moved(2000001), 6000.0f, 80.0f, 6000.0f);
  EXPECT_FALSE(IsMoved(kEastTop));
}

TEST_F(FrameJointTest, AColumnBaseTiedToAMasterAtItsPlaceGoesWhereTheMasterWent) {
  AddNode(kCorner, 0, 0, kTop);
  AddNode(kCornerBase, 0, 0, 0);
  AddNode(kEastBase, 5, 0, 0);  // the master, 5 mm away
  AddColumn(1000201, kCorner, kCornerBase, 80.0f, 0.0f);
  Store().nodeConstraints[kCornerBase] = {kEastBase, 0, 1, 1, 1, 1, 1, 1};
  Store().adjustedCoords[kEastBase] = {300.0f, 0.0f, 0.0f};
  pipeline.AdjustFrameJointCoord();
  ExpectJointAt(Moved(kCornerBase), 300.0f, 0.0f, 0.0f);
}

MemberLine StraightLine(float x1, float y1, float x2, float y2) { return MemberLine{x1, y1, x2, y2}; }

MemberLine LineAtDegrees(double degrees) {
  const double a = degrees / 180.0 * 3.14159265358979;
  return StraightLine(0, 0, static_cast<float>(10000.0 * std::cos(a)), static_cast<float>(10000.0 * std::sin(a)));
}

TEST(ParallelMemberLinesTest, StraightLinesAreParallelBelowFiveWholeDegrees) {
  // The angle difference is truncated to whole degrees before the comparison.
  const struct {
    double first, second;
    int parallel;
  } cases[] = {
      {30.0, 34.9, 1},  {30.0, 35.5, 0},  {30.0, 35.9, 0}, {30.0, 36.0, 0}, {30.0, 210.0, 1},
      {30.0, 214.9, 1}, {30.0, 205.5, 0}, {30.0, 25.1, 1}, {30.0, 24.5, 0}, {10.0, 190.5, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.first << " and " << c.second);
    EXPECT_EQ(ParallelMemberLines(LineAtDegrees(c.first), LineAtDegrees(c.second)), c.parallel);
  }
  // Two lines both within 1 mm of vertical, or of level, are parallel whatever their angles.
  EXPECT_EQ(ParallelMemberLines(StraightLine(0, 0, 0.9f, 10), StraightLine(0, 0, -0.9f, 10)), 1);
  EXPECT_EQ(ParallelMemberLines(StraightLine(0, 0, 10, 0.9f), StraightLine(0, 0, 10, -0.9f)), 1);
}

TEST(ParallelMemberLinesTest, ArcsAreParallelAboutCentresCloserThanFiftyAndAStraightLineCrossingOnce) {
  MemberLine arc{1000, 0, 0, 1000, true, 0, 0};
  MemberLine near = arc, far = arc;
  near.cx = 49.9f;
  far.cx = 50.0f;
  EXPECT_EQ(ParallelMemberLines(arc, near), 1);
  EXPECT_EQ(ParallelMemberLines(arc, far), 0);
  // A chord crosses the quarter arc twice; a line through the centre crosses it once; one
  // beyond it not at all.
  EXPECT_EQ(ParallelMemberLines(arc, StraightLine(1400, -100, -100, 1400)), 0);
  EXPECT_EQ(ParallelMemberLines(arc, StraightLine(-500, -500, 500, 500)), 1);
  EXPECT_EQ(ParallelMemberLines(arc, StraightLine(2000, 0, 0, 2000)), 1);
}

}  // namespace
