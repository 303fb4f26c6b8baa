/*
 * Checks where eccentric beams end in plan, how end zones become offsets from the nodes, and how
 * beams with the same id merge in the store. For beams, ComputeEndZones takes the plan positions
 * held in endOffsetI and endOffsetJ and overwrites them with offsets, so the tests fill those
 * fields first and call it once per filling. A column needs its section centre in endOffsetI
 * beforehand, while a brace works from offset2 and offset3 alone. Expected values follow from the
 * node coordinates by hand.
 */
#include "model/Beam.h"
#include "model/Brace.h"
#include "model/Column.h"
#include "model/ElementTypeCode.h"

#include "BarTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace kvq::model;

namespace {

using bartest::BarModel;

// Results of one PlanEndPoints call. The centre starts at -1 so that a test can tell whether it
// was written: a straight beam (kind 1) leaves it, an arc (kind 2) fills it in.
struct PlanEnds {
  float xi = 0, yi = 0, xj = 0, yj = 0, cx = -1, cy = -1;
  int32_t kind = 0;
};

PlanEnds PlanEndsOf(const CPBE& beam) {
  PlanEnds ends;
  ends.kind = beam.PlanEndPoints(ends.xi, ends.yi, ends.xj, ends.yj, ends.cx, ends.cy);
  return ends;
}

TEST(BeamPlanGeometry, EccentricStraightBeamMovesToTheSameSideWhicheverWayItRuns) {
  BarModel model;
  model.AddNode(1, 0, 0, 3000);
  model.AddNode(2, 6000, 0, 3000);
  CPBE beam;
  beam.offset3 = 100;
  beam.gridLine = model.AddLine(10, 1, 2);
  const PlanEnds forward = PlanEndsOf(beam);
  EXPECT_EQ(forward.kind, 1);
  EXPECT_EQ(forward.cx, -1) << "the centre is left alone";
  // Only the size of the shift is fixed here, not its sign. The later cases compare with
  // forward.yi, so they check that the side is the same rather than which side it is.
  EXPECT_FLOAT_EQ(std::fabs(forward.yi), 100.0f);
  EXPECT_FLOAT_EQ(forward.yj, forward.yi);
  EXPECT_FLOAT_EQ(forward.xi, 0.0f);
  EXPECT_FLOAT_EQ(forward.xj, 6000.0f);

  beam.gridLine = model.AddLine(11, 2, 1);
  const PlanEnds backward = PlanEndsOf(beam);
  EXPECT_FLOAT_EQ(backward.xi, 6000.0f) << "each end stays with its own node";
  EXPECT_FLOAT_EQ(backward.yi, forward.yi);
  EXPECT_FLOAT_EQ(backward.yj, forward.yi);

  // Along y (x within 5 mm) the line runs towards the larger y, whichever way the grid line runs.
  model.AddNode(3, 3, 5000, 3000);
  beam.gridLine = model.AddLine(12, 3, 1);
  const PlanEnds alongY = PlanEndsOf(beam);
  // The line is taken from node 1 up to node 3, although the grid line starts at node 3. A shift
  // that was +y for a line along +x becomes -x for a line along +y, so end i lands at 3 -
  // forward.yi.
  EXPECT_FLOAT_EQ(alongY.xi, 3.0f - forward.yi);
  EXPECT_NEAR(alongY.xj, -forward.yi, 0.01f);

  // An eccentricity of 1 mm is too small to count: the ends stay exactly on the nodes.
  beam.offset3 = 1.0f;
  beam.gridLine = model.AddLine(10, 1, 2);
  const PlanEnds onNodes = PlanEndsOf(beam);
  EXPECT_EQ(onNodes.yi, 0.0f);
  EXPECT_EQ(onNodes.yj, 0.0f);
}

TEST(BeamPlanGeometry, StraightBeamEndOffsetsFromItsShiftedAxis) {
  BarModel model;
  model.AddNode(1, 0, 0, 3000);
  model.AddNode(2, 6000, 0, 3000);
  CPBE beam;
  beam.gridLine = model.AddLine(10, 1, 2);
  // End points on the nodes give zero offsets.
  beam.endOffsetI = {0, 0, 7};
  beam.endOffsetJ = {6000, 0, 0};
  // Only x and y are converted. The z value passes through, which is why the 7 at end i survives.
  beam.ComputeEndZones();
  EXPECT_TRUE(modeltest::IsAt({beam.endOffsetI[0], beam.endOffsetI[1], beam.endOffsetI[2]}, 0, 0, 7));
  EXPECT_TRUE(modeltest::IsAt({beam.endOffsetJ[0], beam.endOffsetJ[1], beam.endOffsetJ[2]}, 0, 0, 0));

  beam.offset3 = 150;
  float xi, yi, xj, yj, cx, cy;
  beam.PlanEndPoints(xi, yi, xj, yj, cx, cy);
  beam.endOffsetI = {xi + 500, yi, 0};  // a shorter axis: the feet of the nodes still lie on it
  beam.endOffsetJ = {xj - 500, yj, 0};
  beam.ComputeEndZones();
  // The offset runs from a node to the foot of its perpendicular on the shifted axis, not to the
  // end point that was held. End i is held at x = 500, but the foot of node 1 is at x = 0, so only
  // the sideways shift of 150 remains.
  EXPECT_FLOAT_EQ(beam.endOffsetI[0], 0.0f);
  EXPECT_FLOAT_EQ(beam.endOffsetI[1], yi);
  EXPECT_FLOAT_EQ(beam.endOffsetJ[0], 0.0f);
  EXPECT_FLOAT_EQ(beam.endOffsetJ[1], yj);
}

// A beam on the quarter arc of radius 5000 about node 3 from node 1 on x to node 2 on y.
class QuarterArcBeam : public ::testing::Test {
 protected:
  QuarterArcBeam() {
    model.AddNode(1, 5000, 0, 3000);
    model.AddNode(2, 0, 5000, 3000);
    model.AddNode(3, 0, 0, 3000);
    beam.gridLine = model.AddLine(10, 1, 2, 3);
  }
  BarModel model;
  CPBE beam;
};

TEST_F(QuarterArcBeam, MovesRadiallyAndTakesItsOffsetsOnTheArc) {
  beam.offset3 = -200;
  PlanEnds ends = PlanEndsOf(beam);
  EXPECT_EQ(ends.kind, 2);
  EXPECT_FLOAT_EQ(ends.cx, 0.0f);
  EXPECT_FLOAT_EQ(ends.cy, 0.0f);
  // A negative offset3 moves the beam towards the centre: 5000 - 200 = 4800 along each node's own
  // radius, which is x for node 1 and y for node 2.
  EXPECT_NEAR(ends.xi, 4800.0f, 0.01f);
  EXPECT_NEAR(ends.yj, 4800.0f, 0.01f);

  beam.endOffsetI = {ends.xi, ends.yi, 0};
  beam.endOffsetJ = {ends.xj, ends.yj, 0};
  beam.ComputeEndZones();
  // Each node's radial line meets the 4800 arc 200 inside the node, so the offset points inwards
  // along x at end i and along y at end j.
  EXPECT_NEAR(beam.endOffsetI[0], -200.0f, 0.01f);
  EXPECT_NEAR(beam.endOffsetI[1], 0.0f, 0.01f);
  EXPECT_NEAR(beam.endOffsetJ[0], 0.0f, 0.01f);
  EXPECT_NEAR(beam.endOffsetJ[1], -200.0f, 0.01f);
}

TEST_F(QuarterArcBeam, EccentricityOfOneMillimetreLeavesTheEndsOnTheNodes) {
  beam.offset3 = 1.0f;
  const PlanEnds ends = PlanEndsOf(beam);
  EXPECT_EQ(ends.kind, 2);
  // Compared exactly, because the ends must be the node coordinates themselves and not a
  // recomputed point on the arc.
  EXPECT_EQ(ends.xi, 5000.0f);
  EXPECT_EQ(ends.yj, 5000.0f);
}

TEST_F(QuarterArcBeam, EndWhoseRadialLineMissesTheArcKeepsItsValues) {
  // End points held for a quarter arc from 45 to 90 degrees: node i's radial line misses it.
  beam.endOffsetI = {3535.534f, 3535.534f, 0};
  beam.endOffsetJ = {0, 5000, 0};
  beam.ComputeEndZones();
  // Node i lies at 0 degrees, outside the held arc, so there is no crossing to measure to. Its
  // fields still hold the plan position, 5000 * cos 45, after the call. End j is handled on its
  // own and becomes an offset of zero.
  EXPECT_FLOAT_EQ(beam.endOffsetI[0], 3535.534f);
  EXPECT_FLOAT_EQ(beam.endOffsetI[1], 3535.534f);
  EXPECT_NEAR(beam.endOffsetJ[0], 0.0f, 0.01f);
  EXPECT_NEAR(beam.endOffsetJ[1], 0.0f, 0.01f);
}

TEST(EndZones, ColumnOffsetsFromItsSectionCentre) {
  BarModel model;
  model.AddNode(1, 1000, 2000, 3000);
  model.AddNode(2, 1000, 2000, 0);
  model.Store().adjustedCoords[2] = {1010, 2000, 0};
  CPCL column;
  column.gridLine = model.AddLine(10, 1, 2);
  column.offset3 = 50;
  column.endOffsetI[2] = 4;
  // Stores the section centre, (1050, 2000), where ComputeEndZones expects it, and leaves the z of
  // 4 alone. Both offsets are then measured from this one point to the adjusted nodes: 1050 - 1000
  // = 50 at end i and 1050 - 1010 = 40 at end j.
  column.SectionCentreXY(column.endOffsetI[0], column.endOffsetI[1]);
  column.ComputeEndZones();
  EXPECT_TRUE(modeltest::IsAt({column.endOffsetI[0], column.endOffsetI[1], column.endOffsetI[2]}, 50, 0, 4));
  EXPECT_TRUE(modeltest::IsAt({column.endOffsetJ[0], column.endOffsetJ[1], column.endOffsetJ[2]}, 40, 0, 0));
}

TEST(EndZones, BraceOffsetsAlongItsAxesWithAdjustedNodes) {
  BarModel model;
  model.AddNode(1, 0, 0, 1000);
  model.AddNode(2, 4000, 0, 1000);
  model.Store().adjustedCoords[1] = {-20, 5, 1000};
  CPBR brace;
  brace.gridLine = model.AddLine(10, 1, 2);
  brace.offset2 = 30;   // along axis 2 = (0, 0, 1)
  brace.offset3 = 100;  // along axis 3 = (0, -1, 0)
  brace.ComputeEndZones();
  // Both ends share the shift 30 * axis 2 + 100 * axis 3 = (0, -100, 30). End i also makes up for
  // its node having moved by (-20, 5, 0), which gives (20, -105, 30).
  EXPECT_TRUE(modeltest::IsAt({brace.endOffsetI[0], brace.endOffsetI[1], brace.endOffsetI[2]}, 20, -105, 30));
  EXPECT_TRUE(modeltest::IsAt({brace.endOffsetJ[0], brace.endOffsetJ[1], brace.endOffsetJ[2]}, 0, -100, 30));
}

TEST(BeamTable, RegularBeamReplacesASmallOneNeverTheReverse) {
  BarModel model;
  auto small = MakeSection(kShapeRect, {100, 100, 0, 0});
  auto regular = MakeSection(kShapeRect, {300, 600, 0, 0});
  // The segment lists hold null pointers because only their lengths are checked: one from the
  // small beam plus two from the regular one gives three, and adding the small beam again gives
  // four.
  CPBeamEle* segments[3] = {};
  CPBE first;
  first.id = 1000010;
  first.section = small.get();
  first.segments = {segments[0]};
  CPBE second = first;
  second.section = regular.get();
  second.segments = {segments[1], segments[2]};
  EXPECT_TRUE(first.IsSmallSection());
  EXPECT_FALSE(second.IsSmallSection());

  model.Store().AddBeam(first);
  model.Store().AddBeam(second);
  const CPBE* stored = model.Store().beams.Find(1000010);
  ASSERT_NE(stored, nullptr);
  // The later beam wins the section because the stored one was small, yet the segments already
  // collected are kept.
  EXPECT_EQ(stored->section, regular.get());
  EXPECT_EQ(stored->segments.size(), 3u);

  // The small beam arriving after a regular one only adds its segments.
  model.Store().AddBeam(first);
  EXPECT_EQ(stored->section, regular.get());
  EXPECT_EQ(stored->segments.size(), 4u);
}

TEST(BeamTable, SmallSectionTest) {
  struct Case {
    int shape;
    std::array<int, 4> dims;
    bool small;
  };
  // Pins the limit for a rectangle: 100 by 100 is small, and one millimetre more on either side is
  // not. A circle of 100 is not small either, so the shape matters as well as the size.
  const Case cases[] = {{kShapeRect, {100, 100, 0, 0}, true},
                        {kShapeRect, {101, 100, 0, 0}, false},
                        {kShapeRect, {100, 101, 0, 0}, false},
                        {kShapeCircle, {100, 0, 0, 0}, false}};
  for (const Case& c : cases) {
    auto section = MakeSection(c.shape, c.dims);
    CPBE beam;
    beam.section = section.get();
    EXPECT_EQ(beam.IsSmallSection(), c.small) << c.dims[0] << " x " << c.dims[1];
  }
  EXPECT_FALSE(CPBE().IsSmallSection()) << "no section";
}

TEST(BeamTable, CopiesShareReleasesAndKindCodes) {
  CPBE beam;
  beam.endReleaseI = std::make_shared<CPBar::SEndRelease>();
  beam.endReleaseI->released[5] = 1;
  CPBE copy = beam;
  // Compares the pointers, not the contents: a copied beam refers to the same release record, so a
  // change made through one shows in the other.
  EXPECT_EQ(copy.endReleaseI, beam.endReleaseI);
  EXPECT_EQ(KindCodeOf(copy), kBeamTypeCode);
  EXPECT_EQ(KindCodeOf(CPCL()), kColumnTypeCode);
  EXPECT_EQ(KindCodeOf(CPBR()), kBraceTypeCode);
  // A new beam starts with these defaults, and copying keeps them.
  EXPECT_FLOAT_EQ(copy.stiffFactors[0], -1.0f);
  EXPECT_FLOAT_EQ(copy.factorI2, 1.0f);
}

}  // namespace
