/*
 * Checks the lengths that beams, columns and segments report in each length mode, and what bars
 * answer when they have no grid line. A test puts nodes and lines into the store held by BarModel,
 * points a bar at them and reads the lengths back, so a changed coordinate shows in the next call
 * without touching the bar. The fixture tests start from one straight beam and then move a node or
 * swap its line.
 */
#include "model/BarElement.h"
#include "model/Beam.h"
#include "model/BeamElement.h"
#include "model/Brace.h"
#include "model/Column.h"

#include "BarTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace kvq::model;

namespace {

using bartest::BarModel;

// A 6000 mm beam along x from node 1 to node 2, its end offsets 100 inwards at each end.
class BeamAlongX : public ::testing::Test {
 protected:
  BeamAlongX() {
    model.AddNode(1, 0, 0, 3000);
    model.AddNode(2, 6000, 0, 3000);
    beam.gridLine = model.AddLine(10, 1, 2);
    beam.endOffsetI = {100, 0, 0};
    beam.endOffsetJ = {-100, 0, 0};
  }
  BarModel model;
  CPBE beam;
};

TEST_F(BeamAlongX, LengthByModeTakesTheOffsetsOnlyInPlanModeTwo) {
  // Mode 2 measures between the offset ends, from x = 0 + 100 to x = 6000 - 100. Modes 1 and 0
  // agree here only because both nodes are at z 3000.
  EXPECT_FLOAT_EQ(beam.Length(2), 5800.0f);
  EXPECT_FLOAT_EQ(beam.Length(1), 6000.0f);
  EXPECT_FLOAT_EQ(beam.Length(0), 6000.0f);
  // A bar that is not a beam ignores its offsets in every mode.
  CPCL column;
  column.gridLine = beam.gridLine;
  column.endOffsetI = beam.endOffsetI;
  EXPECT_FLOAT_EQ(column.Length(2), 6000.0f);
}

TEST_F(BeamAlongX, LengthsFollowAdjustedPositions) {
  // Raises node 2 by 3000 through the adjusted coordinates and leaves the node's own position
  // alone. Plan length cannot see the rise, mode 0 gives about 6708, and UnadjustedLength still
  // reads the original 6000.
  model.Store().adjustedCoords[2] = {6000, 0, 6000};
  EXPECT_FLOAT_EQ(beam.Length(1), 6000.0f);
  EXPECT_FLOAT_EQ(beam.Length(0), std::sqrt(6000.0f * 6000.0f + 3000.0f * 3000.0f));
  EXPECT_FLOAT_EQ(beam.gridLine->UnadjustedLength(0), 6000.0f);
}

TEST_F(BeamAlongX, CurvedBeamUsesTheBarLengthAndSegmentsTheArcLength) {
  model.AddNode(3, 3000, -3000, 3000);  // centre: the two nodes lie on a circle of radius 4243
  beam.gridLine = model.AddLine(11, 1, 2, 3);
  // A quarter circle: radius 3000 * sqrt(2) times pi / 2 is about 6664, against a chord of 6000.
  // The beam still carries its 100 mm end offsets, which do not shorten an arc in mode 2.
  const float arc = static_cast<float>(std::sqrt(2.0) * 3000.0 * 3.14159265358979 / 2.0);
  EXPECT_NEAR(beam.Length(2), arc, 0.5f);
  CPBeamEle segment;
  segment.member = &beam;
  segment.nodeI = 1;
  segment.nodeJ = 2;
  segment.offsetI = {100, 0, 0};
  for (int mode : {0, 1, 2, 3}) EXPECT_FLOAT_EQ(segment.Length(mode), segment.Length(1)) << "mode " << mode;
  EXPECT_NEAR(segment.Length(1), arc, 0.5f);
  const auto [spatial, plan] = segment.SpatialAndPlanLengths();
  // Compared exactly, not within float steps: the pair must carry the same bits as the two single
  // calls.
  EXPECT_EQ(spatial, segment.Length(0));
  EXPECT_EQ(plan, segment.Length(1));
}

TEST(BarLength, SegmentLengthModes) {
  BarModel model;
  model.AddNode(1, 0, 0, 0);
  model.AddNode(2, 3000, 4000, 1200);
  CPBarEle segment;
  segment.nodeI = 1;
  segment.nodeJ = 2;
  segment.offsetI = {0, 0, 300};
  segment.offsetJ = {-3000, 0, 0};
  // In plan the nodes are 3000 and 4000 apart, giving 5000. Mode 2 moves end j back by 3000 in x,
  // leaving 4000. Mode 3 also takes the z offset, so the rise is 1200 - 300 = 900 and the length
  // 4100. Mode 0 uses no offsets.
  EXPECT_FLOAT_EQ(segment.LengthByMode(1), 5000.0f);
  EXPECT_FLOAT_EQ(segment.LengthByMode(2), 4000.0f);
  EXPECT_FLOAT_EQ(segment.LengthByMode(3), std::sqrt(4000.0f * 4000.0f + 900.0f * 900.0f));
  EXPECT_FLOAT_EQ(segment.LengthByMode(0), std::sqrt(5000.0f * 5000.0f + 1200.0f * 1200.0f));
  // Offset plan ends, node heights without offsets.
  EXPECT_FLOAT_EQ(segment.SpatialLength(), std::sqrt(4000.0f * 4000.0f + 1200.0f * 1200.0f));

  CPBeamEle beamSegment;
  beamSegment.nodeI = 1;
  beamSegment.nodeJ = 2;
  beamSegment.offsetJ = {-3000, 0, 0};
  EXPECT_FLOAT_EQ(beamSegment.Length(2), 4000.0f);
  // Both lengths at once are those of modes 0 and 1, to the bit: 5000 in plan, 1200 up.
  const auto [spatial, plan] = beamSegment.SpatialAndPlanLengths();
  EXPECT_EQ(spatial, beamSegment.Length(0));
  EXPECT_EQ(plan, beamSegment.Length(1));
  EXPECT_FLOAT_EQ(spatial, std::sqrt(5000.0f * 5000.0f + 1200.0f * 1200.0f));
  EXPECT_FLOAT_EQ(plan, 5000.0f);
}

TEST(BarLength, BarWithoutGridLineHasNoLengthAndReportsItsNodes) {
  BarModel model;
  modeltest::LogRecorder log;
  CPBE beam;
  beam.id = 1000007;
  EXPECT_EQ(beam.Length(0), 0.0f);
  EXPECT_EQ(beam.Length(2), 0.0f);
  EXPECT_EQ(beam.ArcCentreNode(), 0);
  // Must be read before NodeI and NodeJ: the lengths and the arc centre answer 0 silently, while
  // each of those two also logs an error.
  EXPECT_EQ(log.ErrorCount(), 0u);
  EXPECT_EQ(beam.NodeI(), 0);
  EXPECT_EQ(beam.NodeJ(), 0);
  EXPECT_EQ(log.ErrorCount(), 2u);
  Axis3f x{9, 9, 9}, second{}, third{};
  beam.GetLocalAxes(x, second, third);
  EXPECT_TRUE(bartest::AxisIs(x, 9, 9, 9)) << "left as the caller gave them";
}

TEST(BarLength, BarsWithoutGridLineAnswerWithoutTouchingOne) {
  BarModel model;
  modeltest::LogRecorder log;
  model.host.parameters = {{651, 1.0f}, {801, 25.0f}};
  auto section = MakeSection(kShapeRect, {300, 600, 0, 0});
  CPMat concrete = bartest::MakeMaterial(30, 0);
  CPCL column;
  CPBR brace;
  CPBE beam;
  beam.numberOnFloor = 3;
  for (CPBar* bar : {static_cast<CPBar*>(&column), static_cast<CPBar*>(&brace), static_cast<CPBar*>(&beam)}) {
    // Section and material are given, so the zero weight comes from the missing line alone. The
    // calls below without an expectation only have to return.
    bar->section = section.get();
    bar->material = &concrete;
    bar->offset3 = 100;
    EXPECT_EQ(bar->SelfWeight(), 0.0f);
    bar->ComputeEndZones();
    bar->AddGravityLoadsToNodes();
    bar->ReadSpecialProperties();
    CString text;
    bar->Describe(text);
  }
  EXPECT_FALSE(brace.IsVertical());
  float xi = 1, yi = 2, xj = 3, yj = 4, cx = 5, cy = 6;
  EXPECT_EQ(beam.PlanEndPoints(xi, yi, xj, yj, cx, cy), 1);
  float x = 7, y = 8;
  column.SectionCentreXY(x, y);
  // Without a node the centre is the offset alone: 100 along axis 3, which is +x at angle 0. The 7
  // passed in is overwritten.
  EXPECT_FLOAT_EQ(x, 100.0f);
}

TEST(BarLength, DescriptionsNameTheEndPositions) {
  BarModel model;
  model.AddNode(1, 0, 0, 3000);
  model.AddNode(2, 6000.4f, 0, 3000);
  CPBE beam;
  beam.id = 2000005;
  beam.floor = 2;
  beam.numberOnFloor = 5;
  beam.gridLine = model.AddLine(10, 1, 2);
  CString text;
  EXPECT_STREQ(beam.Describe(text).GetString(), L"2000005:2层5号，(0,0,3000)-(6000,0,3000)");
  CPBeamEle segment;
  segment.id = 2000031;
  segment.member = &beam;
  // Runs against its beam, so the text shows that the end positions follow the segment's own
  // nodes, while floor and number come from the member.
  segment.nodeI = 2;
  segment.nodeJ = 1;
  EXPECT_STREQ(segment.Describe().GetString(), L"2000031:2层5号，(6000,0,3000)-(0,0,3000)");
}

}  // namespace
