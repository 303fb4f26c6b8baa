// The grid-line point tests (50 mm), the point operations along a line or plan arc, and the
// store's question whether a node lies on a grid line.
#include "PlateTestModel.h"
#include "model/ArcOrLinePoints.h"
#include "model/WallPointTests.h"

#include <numbers>

using namespace platetest;

namespace {

// A point counts as on the segment when it is less than 50 from the line, has a coordinate between
// the ends, keeps at least 50 from both ends and sees them in nearly opposite directions. Each row
// that fails is built to break one of these rules.
TEST(GridLinePoints, PointOnStraightSegment) {
  struct Case {
    Point3f p, a, b;
    bool on;
    const char* why;
  };
  const Point3f o{0, 0, 0}, x1000{1000, 0, 0};
  // The last row needs its own line, rising 10 over 1000: y = 5 then lies between the ends, the
  // line is only about 6 away and the nearer end 100, so the angle alone decides.
  const Case cases[] = {
      {{500, 30, 0}, o, x1000, true, "30 from the line"},
      {{500, 60, 0}, o, x1000, false, "60 from the line"},
      {{500, 49.9f, 0}, o, x1000, true, "just under 50 from the line"},
      {{500, 50, 0}, o, x1000, false, "the distance must stay below 50"},
      {{1200, 0, 0}, o, x1000, false, "no coordinate between the ends"},
      {{30, 0, 0}, o, x1000, false, "within 50 of an end"},
      {{50, 0, 0}, o, x1000, true, "exactly 50 from an end passes the clearance"},
      {{500, 0, 40}, o, x1000, true, "40 above the line"},
      {{1100, 5, 0}, o, {1000, 10, 0}, false, "about 3 degrees seen from the point"},
  };
  for (const Case& c : cases) EXPECT_EQ(IsPointOnLineSeg3d(c.p, c.a, c.b), c.on) << c.why;
}

// Unlike on the straight segment, a deviation of exactly 50 in height or radius still passes here.
TEST(GridLinePoints, PointOnArc) {
  struct Case {
    Point3f p;
    bool on;
    const char* why;
  };
  // A quarter circle of radius 1000. The rows' radii follow from their coordinates: 630 and 840
  // give 1050, 636 and 848 give 1060.
  const Point3f centre{0, 0, 0}, start{1000, 0, 0}, end{0, 1000, 0};
  const Case cases[] = {
      {{707.1f, 707.1f, 0}, true, "mid-arc"},
      {{707.1f, 707.1f, 50}, true, "exactly 50 above the centre's level"},
      {{707.1f, 707.1f, 60}, false, "60 above the centre's level"},
      {{760, 760, 0}, false, "radius 1074.8"},
      {{630, 840, 0}, true, "exactly 50 outside the radius"},
      {{636, 848, 0}, false, "60 outside the radius"},
      {{-707.1f, -707.1f, 0}, false, "opposite the sector"},
      {{707.1f, -707.1f, 0}, false, "before the start"},
      {{999, 30, 0}, false, "within 50 of the start"},
  };
  for (const Case& c : cases) EXPECT_EQ(IsPointOnArcSeg(c.p, start, end, centre), c.on) << c.why;

  // Ends 270 degrees apart (counter-clockwise): the sweep test takes the 90 degree sector between them.
  const Point3f at270 = Polar(270, 1000, 0);
  // 315 degrees lies between 270 and 360 and passes, while 135, halfway along the
  // counter-clockwise sweep from 0 to 270, does not.
  EXPECT_TRUE(IsPointOnArcSeg(Polar(315, 1000, 0), start, at270, centre));
  EXPECT_FALSE(IsPointOnArcSeg(Polar(135, 1000, 0), start, at270, centre));
}

TEST(GridLinePoints, NodeOnGridLineOfTheStore) {
  PlateModel model;
  model.Node(1, 0, 0, 0);
  model.Node(2, 1000, 0, 0);
  model.Node(3, 500, 30, 0);
  model.Node(4, 0, 1000, 0);
  model.Node(5, 707.1f, 707.1f, 0);
  model.Node(9, 0, 0, 0);
  const CPWG& straight = model.Store().gridLines.at(model.Line(11, 1, 2));
  const CPWG& arc = model.Store().gridLines.at(model.Line(12, 2, 4, 9));
  // Node 99 does not exist, so this line has no centre to be tested as an arc. Node 5 is then
  // (1414.2 - 1000) / 1.414 = 293 from the chord.
  const CPWG& lostCentre = model.Store().gridLines.at(model.Line(13, 2, 4, 99));
  EXPECT_TRUE(model.Store().IsNodeOnGridLine(3, straight));
  EXPECT_FALSE(model.Store().IsNodeOnGridLine(1, straight));  // its own end
  EXPECT_TRUE(model.Store().IsNodeOnGridLine(5, arc));
  EXPECT_FALSE(model.Store().IsNodeOnGridLine(5, lostCentre));  // tested as the chord, 293 away
  // The adjusted position decides.
  model.Store().adjustedCoords[3] = {500, 80, 0};
  // The node's own position, 30 from the line, would pass; the adjusted one is 80 away.
  EXPECT_FALSE(model.Store().IsNodeOnGridLine(3, straight));
}

// Passing a centre selects the arc and a null pointer the straight line, for points as well as for
// distances.
TEST(ArcOrLinePoints, PointsAndDistancesOnLinesAndArcs) {
  PlateModel model;
  CPJD centre;
  centre.SetPosition({0, 0, 0});
  CPJD out;
  Point3fArcOrLinePointAt({1000, 0, 0}, {0, 1000, 3000}, out, 0.5f, &centre);
  EXPECT_TRUE(Near(out.Position(), {707.107f, 707.107f, 1500}, 0.01f));
  // A quarter of the 90 degree sweep is 22.5 degrees, but the height stays at (0 + 3000) / 2 =
  // 1500 and not 750. On the straight line below, the height does follow t.
  Point3fArcOrLinePointAt({1000, 0, 0}, {0, 1000, 3000}, out, 0.25f, &centre);
  EXPECT_TRUE(Near(out.Position(), Polar(22.5, 1000, 1500), 0.01f));  // the mean height whatever t
  Point3fArcOrLinePointAt({0, 0, 0}, {1000, 2000, 3000}, out, 0.25f, nullptr);
  EXPECT_TRUE(Near(out.Position(), {250, 500, 750}, 1e-3f));

  const std::array<float, 2> plan{0, 0};
  // A quarter of the circle of radius 1000: 2 * pi * 1000 / 4 = pi * 500, about 1570.8.
  const float quarter = static_cast<float>(std::numbers::pi * 500.0);
  EXPECT_NEAR(Point3fArcOrLineDistance({1000, 0, 0}, {0, 1000, 3000}, &plan), quarter, 0.05f);  // heights ignored
  // Without a centre the height counts: the root of 9 + 16 + 144 is 13.
  EXPECT_NEAR(Point3fArcOrLineDistance({0, 0, 0}, {3, 4, 12}, nullptr), 13.0f, 1e-6f);
  CPJD b;
  b.SetPosition({0, 1000, 3000});
  EXPECT_NEAR(Point3fArcOrLineDistanceToNode({1000, 0, 0}, b, &centre), quarter, 0.05f);
  EXPECT_EQ(Distance3d(0, 0, 0, 3, 4, 12), 13.0);

  std::pair<float, int32_t> pair;
  // Only the first number becomes a float; the second stays an integer.
  PairIntToFloatInt(pair, {7, 9});
  EXPECT_EQ(pair, (std::pair<float, int32_t>{7.0f, 9}));
}

}  // namespace
