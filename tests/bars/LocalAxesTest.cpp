/*
 * Checks the local axes of columns, braces and beams against vectors worked out by hand, and which
 * braces count as vertical. The axes depend on the node positions, reached through the grid line,
 * and on the bar's angle in degrees, so each case sets these before asking. In these cases the
 * third axis is the first crossed with the second, which helps when adding new expected values.
 */
#include "model/Beam.h"
#include "model/Brace.h"
#include "model/Column.h"

#include "BarTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace kvq::model;

namespace {

using bartest::AxisIs;
using bartest::BarModel;

TEST(LocalAxes, ColumnAtAngleZeroAndItsSectionCentre) {
  BarModel model;
  model.AddNode(1, 1000, 2000, 3000);
  model.AddNode(2, 1000, 2000, 0);
  CPCL column;
  column.gridLine = model.AddLine(10, 1, 2);
  Axis3f axis1{}, axis2{}, axis3{};
  column.GetLocalAxes(axis1, axis2, axis3);
  // Node i is the upper one, so axis 1, which runs from i to j, points down.
  EXPECT_TRUE(AxisIs(axis1, 0, 0, -1));
  EXPECT_TRUE(AxisIs(axis2, 0, 1, 0));
  EXPECT_TRUE(AxisIs(axis3, 1, 0, 0));

  column.offset3 = 50;
  column.offset2 = -20;
  float x = 0, y = 0;
  column.SectionCentreXY(x, y);
  // The centre is the node plus offset3 along axis 3 and offset2 along axis 2: 1000 + 50 and 2000
  // - 20.
  EXPECT_FLOAT_EQ(x, 1050.0f);
  EXPECT_FLOAT_EQ(y, 1980.0f);

  column.angle = 90;
  column.GetLocalAxes(axis1, axis2, axis3);
  EXPECT_TRUE(AxisIs(axis2, -1, 0, 0));
  EXPECT_TRUE(AxisIs(axis3, 0, 1, 0));
  column.SectionCentreXY(x, y);
  // After the turn, axis 2 is -x, so offset2 = -20 adds 20 to x, and axis 3 is +y, so offset3 adds
  // 50 to y.
  EXPECT_NEAR(x, 1020.0f, 1e-3f);
  EXPECT_NEAR(y, 2050.0f, 1e-3f);
}

// One brace and its expected axes. Axis 1 may be written without normalising, as the test scales
// it before comparing; axes 2 and 3 must be exact.
struct BraceCase {
  const char* name;
  Point3f j;  // node i at (0, 0, 1000)
  float angle;
  Axis3f axis1, axis2, axis3;
};

TEST(LocalAxes, BracesLevelVerticalAndSteep) {
  const float r = static_cast<float>(1.0 / std::sqrt(2.0));
  // The slightly inclined case rises 49 over 4000, a slope of 0.01225. Crossing the unit axis 1
  // with Z drops the vertical part, so axis 3 keeps the length 1 / sqrt(1 + 0.01225 * 0.01225) =
  // 0.999925.
  const BraceCase cases[] = {
      {"level along x", {4000, 0, 1000}, 0, {1, 0, 0}, {0, 0, 1}, {0, -1, 0}},
      // Axis 3 of a level brace is axis 1 × Z, not normalised.
      {"slightly inclined counts as level", {4000, 0, 1049}, 0, {1, 0, 0.01225f}, {0, 0, 1}, {0, -0.99992498f, 0}},
      {"vertical down from node i", {0, 0, -2000}, 0, {0, 0, -1}, {0, 1, 0}, {1, 0, 0}},
      {"vertical up from node i", {0, 0, 4000}, 0, {0, 0, 1}, {0, -1, 0}, {-1, 0, 0}},
      {"steep at 45 degrees in the xz plane", {3000, 0, 4000}, 0, {r, 0, r}, {-r, 0, r}, {0, -1, 0}},
      {"an angle of one degree does not turn", {4000, 0, 1000}, 1.0f, {1, 0, 0}, {0, 0, 1}, {0, -1, 0}},
      {"level turned by 90 degrees", {4000, 0, 1000}, 90, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}},
  };
  for (const BraceCase& c : cases) {
    SCOPED_TRACE(c.name);
    BarModel model;
    model.AddNode(1, 0, 0, 1000);
    model.AddNode(2, c.j.x, c.j.y, c.j.z);
    CPBR brace;
    brace.gridLine = model.AddLine(10, 1, 2);
    brace.angle = c.angle;
    Axis3f axis1{}, axis2{}, axis3{};
    brace.GetLocalAxes(axis1, axis2, axis3);
    // Uses x and z only, because y is zero in every case; a case that leaves the xz plane needs y
    // here too.
    const float length = std::sqrt(c.axis1[0] * c.axis1[0] + c.axis1[2] * c.axis1[2]);
    EXPECT_TRUE(AxisIs(axis1, c.axis1[0] / length, c.axis1[1], c.axis1[2] / length));
    EXPECT_TRUE(AxisIs(axis2, c.axis2[0], c.axis2[1], c.axis2[2]));
    EXPECT_TRUE(AxisIs(axis3, c.axis3[0], c.axis3[1], c.axis3[2]));
  }
}

TEST(LocalAxes, BraceVerticalTest) {
  BarModel model;
  model.AddNode(1, 0, 0, 0);
  model.AddNode(2, 3, 0, 4000);  // plan 3 over 4000: 0.00075 of the length
  model.AddNode(3, 5, 0, 4000);  // 0.00125
  model.AddNode(4, 0, 0, 0);     // coincident with node 1
  CPBR brace;
  // The first two lines lie on either side of the limit for plan shift over length. Coincident
  // nodes have no direction to judge, so the answer is false.
  brace.gridLine = model.AddLine(10, 1, 2);
  EXPECT_TRUE(brace.IsVertical());
  brace.gridLine = model.AddLine(11, 1, 3);
  EXPECT_FALSE(brace.IsVertical());
  brace.gridLine = model.AddLine(12, 1, 4);
  EXPECT_FALSE(brace.IsVertical());
  // Uses the same end nodes that passed as vertical above, so only the arc centre changes the
  // answer.
  brace.gridLine = model.AddLine(13, 1, 2, 3);
  EXPECT_FALSE(brace.IsVertical()) << "an arc is never vertical";
}

TEST(LocalAxes, BeamAlongXTurnedNinetyDegrees) {
  BarModel model;
  model.AddNode(1, 0, 0, 3000);
  model.AddNode(2, 6000, 0, 3000);
  CPBE beam;
  beam.gridLine = model.AddLine(10, 1, 2);
  Axis3f x{}, second{}, third{};
  beam.GetLocalAxes(x, second, third);
  EXPECT_TRUE(AxisIs(x, 1, 0, 0));
  EXPECT_TRUE(AxisIs(second, 0, 0, 1));
  EXPECT_TRUE(AxisIs(third, 0, -1, 0));
  beam.angle = 90;
  beam.GetLocalAxes(x, second, third);
  EXPECT_TRUE(AxisIs(third, 0, 0, 1));
  EXPECT_TRUE(AxisIs(second, 0, 1, 0));
  // The same rule for any two end points.
  beam.LocalAxesFromEnds({0, 0, 0}, {0, 5000, 0}, x, second, third);
  // The beam still has its angle of 90, so the third axis points up here as well.
  EXPECT_TRUE(AxisIs(x, 0, 1, 0));
  EXPECT_TRUE(AxisIs(third, 0, 0, 1));
  EXPECT_TRUE(AxisIs(second, -1, 0, 0));
}

TEST(LocalAxes, BeamRisingFiftyMillimetresIsNoLongerLevel) {
  BarModel model;
  model.AddNode(1, 0, 0, 3000);
  model.AddNode(2, 6000, 0, 3049);
  model.AddNode(3, 6000, 0, 3050);
  CPBE beam;
  beam.gridLine = model.AddLine(10, 1, 2);
  Axis3f x{}, second{}, third{};
  beam.GetLocalAxes(x, second, third);
  // A rise of 49 mm still counts as level, so the second axis is exactly vertical.
  EXPECT_TRUE(AxisIs(second, 0, 0, 1));
  beam.gridLine = model.AddLine(11, 1, 3);
  beam.GetLocalAxes(x, second, third);
  EXPECT_TRUE(AxisIs(third, 0, -1, 0));
  EXPECT_NE(second[0], 0.0f) << "the second axis leans against the slope";
  // The dot product with x must vanish; the y terms are left out because this beam has no y
  // component.
  EXPECT_NEAR(second[0] * x[0] + second[2] * x[2], 0.0f, 1e-6f);
}

}  // namespace
