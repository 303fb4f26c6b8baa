/*
 * Exercises a plane geometry kit: arcs, lines, polygons, polycurves, circle crossings and planes
 * in space. The shapes have round coordinates, so the expected values follow by hand. Distances
 * and sweeps carry a sign that tells side or sense, and parameters run from 0 at the start to 1 at
 * the end of a curve. The circle crossing routines overwrite the points they are given, so these
 * are set again before each call.
 */
#include "geometry/GePlane.h"
#include "geometry/GePolygon.h"
#include "geometry/WepGeo.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

TEST(GeArc, MinorArcAndExplicitSenses) {
  const gePoint2d east(1000, 0), north(0, 1000), centre(0, 0);
  const geArc2d minorForward(east, north, centre);
  const geArc2d minorBackward(north, east, centre);
  EXPECT_NEAR(minorForward.Sweep(), std::numbers::pi / 2, 1e-12);
  // The sign of the sweep tells the sense of travel, while the length stays positive.
  EXPECT_NEAR(minorBackward.Sweep(), -std::numbers::pi / 2, 1e-12);
  EXPECT_NEAR(minorBackward.Length(), minorForward.Length(), 1e-9);

  const geArc2d clockwise(east, north, centre, geArc2d::kClockwise);
  // Clockwise from east to north is the long way round, 270 degrees or 1.5π.
  EXPECT_NEAR(clockwise.Length(), 1.5 * std::numbers::pi * 1000, 1e-6);
  const geArc2d half(east, gePoint2d(-1000, 0), centre);
  EXPECT_NEAR(half.Sweep(), std::numbers::pi, 1e-12);  // half a circle runs counter-clockwise

  // Halfway along either direction is 45 degrees, at 1000/√2 = 707.107 in both coordinates.
  const gePoint2d mid = minorBackward.PointAt(0.5);
  EXPECT_NEAR(mid.x, 1000 / std::sqrt(2.0), 1e-9);
  EXPECT_NEAR(mid.y, 1000 / std::sqrt(2.0), 1e-9);
}

TEST(GeArc, FootParameterAndPointOn) {
  const geArc2d arc(gePoint2d(1000, 0), gePoint2d(0, 1000), gePoint2d(0, 0));
  double distance = 0, param = 0;
  const gePoint2d foot = arc.GetPerpFoot(gePoint2d(2000, 2000), distance, param);
  EXPECT_NEAR(param, 0.5, 1e-12);
  // The distance is measured from the curve, not the centre: 2828.43 - 1000 = 1828.43, positive
  // outside the circle.
  EXPECT_NEAR(distance, 2000 * std::sqrt(2.0) - 1000, 1e-9);
  EXPECT_NEAR(foot.x, 1000 / std::sqrt(2.0), 1e-9);

  // The parameter is not clamped to the arc, so a caller can tell on which side a foot has left
  // it.
  arc.GetPerpFoot(gePoint2d(1000, -10), distance, param);
  EXPECT_LT(param, 0.0);  // just before the start
  arc.GetPerpFoot(gePoint2d(-10, 1000), distance, param);
  EXPECT_GT(param, 1.0);  // just beyond the end

  EXPECT_TRUE(arc.PtOn(gePoint2d(1000.3, 0), param, xTol(0.5, 1e-6)));
  // The point lies on the full circle but half a turn from the start, so even a tolerance of 50
  // must not accept it.
  EXPECT_FALSE(arc.PtOn(gePoint2d(-1000, 0), param, xTol(50, 1e-6)));

  geArc2d byRadius;
  // Two circles of radius 1000 pass through these points, with centres (0, 0) and (1000, 1000).
  // The expected one lies to the left of the direction from the first point to the second.
  ASSERT_TRUE(byRadius.SetR2P(gePoint2d(1000, 0), gePoint2d(0, 1000), 1000));
  EXPECT_NEAR(byRadius.Centre().x, 0, 1e-9);
  EXPECT_NEAR(byRadius.Centre().y, 0, 1e-9);
  // Points 3000 apart cannot lie on a circle with a diameter of 2000.
  EXPECT_FALSE(byRadius.SetR2P(gePoint2d(0, 0), gePoint2d(3000, 0), 1000));
}

TEST(GeLine, OffsetFootOverlap) {
  geLine2d line(0, 0, 100, 0);
  line.OffsetBy(5);  // positive: to the left of the direction
  EXPECT_DOUBLE_EQ(line.Y1(), 5);
  double distance = 0, param = 0;
  const geLine2d base(0, 0, 100, 0);
  base.GetPerpFoot(gePoint2d(25, -3), distance, param);
  EXPECT_DOUBLE_EQ(param, 0.25);
  // Negative because the point is to the right of the direction, the same sign rule as for
  // OffsetBy.
  EXPECT_DOUBLE_EQ(distance, -3);
  // The lines run side by side from x = 50 to 100, and their gap of 0.5 is within the tolerance of
  // 1.
  EXPECT_TRUE(base.IsOverlapTo(geLine2d(50, 0.5, 150, 0.5), xTol(1.0, 1e-6)));
  EXPECT_FALSE(base.IsOverlapTo(geLine2d(100, 0, 150, 0), xTol(1.0, 1e-6)));  // only touching
  EXPECT_FALSE(base.IsOverlapTo(geLine2d(0, 5, 100, 5), xTol(1.0, 1e-6)));
}

TEST(GeLine, ReversedFromItsOwnPoints) {
  geLine2d line(0, 0, 100, 50);
  // The arguments come from the line being changed. If they refer to its stored points, both must
  // be read before either is written, or both ends would become (100, 50).
  line.SetCoord(line.Point2(), line.Point1());
  EXPECT_DOUBLE_EQ(line.X1(), 100);
  EXPECT_DOUBLE_EQ(line.Y1(), 50);
  EXPECT_DOUBLE_EQ(line.X2(), 0);
  EXPECT_DOUBLE_EQ(line.Y2(), 0);
}

TEST(GePolygon, InsideOnAndCrossings) {
  const gePolygon2d square({{0, 0}, {100, 0}, {100, 100}, {0, 100}});
  EXPECT_DOUBLE_EQ(square.SignedArea(), 10000);
  EXPECT_FALSE(square.IsClockwise());
  EXPECT_TRUE(square.PtOn(gePoint2d(100, 40)));
  // A point on the boundary counts as inside as well.
  EXPECT_TRUE(square.PtIn(gePoint2d(100, 40)));
  EXPECT_TRUE(square.PtIn(gePoint2d(50, 50)));
  EXPECT_FALSE(square.PtIn(gePoint2d(150, 50)));
  EXPECT_DOUBLE_EQ(square.Inertia(), 100.0 * 100 * 100 * 100 / 12);

  std::vector<gePoint2d> hits;
  // The crossings are expected in order along the line from its first point, x = 0 before x = 100.
  EXPECT_EQ(square.IntersectWithLine(geLine2d(-50, 50, 150, 50), hits), 2);
  EXPECT_DOUBLE_EQ(hits[0].x, 0);
  EXPECT_DOUBLE_EQ(hits[1].x, 100);
  // The corner (0, 0) belongs to two sides but must be reported once. The segment ends at the
  // centre of the square, so the opposite corner is not reached.
  EXPECT_EQ(square.IntersectWithLine(geLine2d(-50, -50, 50, 50), hits), 1);  // through a corner, once
  const geArc2d arc(gePoint2d(120, 50), gePoint2d(50, 120), gePoint2d(50, 50));
  // With radius 70 about (50, 50) the arc leaves the square at (100, 98.99) and comes back at
  // (98.99, 100), just short of the corner.
  EXPECT_EQ(square.IntersectWithArc(arc, hits), 2);
  EXPECT_NEAR(hits[0].x, 100, 1e-9);
  EXPECT_NEAR(hits[1].y, 100, 1e-9);
}

TEST(GePolyCurve, PurgeDropsRepeatsAndStraightRuns) {
  gePolyCurve curve({{0, 0}, {50, 0}, {50, 0}, {100, 0}, {100, 100}, {0, 100}, {0, 0}});
  curve.Purge();
  // The second (50, 0), the remaining one in the middle of a straight run, and the closing (0, 0)
  // all go. The length of 400 still counts the side back to the first point.
  EXPECT_EQ(curve.GetCount(), 4);
  EXPECT_DOUBLE_EQ(curve.Length(), 400);
}

TEST(WepGeo, LineCircleAndCircleCircleStatuses) {
  double x1 = -2000, y1 = 0, x2 = 2000, y2 = 0;
  int status = 0;
  // Equal start and end angles act as the whole circle: both x = -1000 and x = 1000 are found. The
  // status is the number of crossings, or -1 when there is none.
  wepGeo::Cirxp(0, 0, 1000, 0, 0, x1, y1, x2, y2, 0.1, status);
  EXPECT_EQ(status, 2);
  EXPECT_NEAR(x1, -1000, 1e-9);
  EXPECT_NEAR(x2, 1000, 1e-9);

  x1 = -2000, y1 = 1000, x2 = 2000, y2 = 1000;
  wepGeo::Cirxp(0, 0, 1000, 0, 0, x1, y1, x2, y2, 0.1, status);
  EXPECT_EQ(status, 1);  // touching
  x1 = -2000, y1 = 1500, x2 = 2000, y2 = 1500;
  wepGeo::Cirxp(0, 0, 1000, 0, 0, x1, y1, x2, y2, 0.1, status);
  EXPECT_EQ(status, -1);
  x1 = -2000, y1 = 0, x2 = 2000, y2 = 0;
  // The range from -90 to 90 degrees leaves out (-1000, 0), and the remaining crossing must come
  // back in the first point.
  wepGeo::Cirxp(0, 0, 1000, -90, 90, x1, y1, x2, y2, 0.1, status);  // the right half only
  EXPECT_EQ(status, 1);
  EXPECT_NEAR(x1, 1000, 1e-9);

  double ax = 0, ay = 0, bx = 1000, by = 0;
  // The centres go in through the same arguments that bring the crossings out.
  wepGeo::Arcarc(ax, ay, 1000, 0, 0, bx, by, 1000, 0, 0, 0.1, status);
  EXPECT_EQ(status, 2);
  EXPECT_NEAR(ax, 500, 1e-9);
  // The crossings are at y = ±√(1000² - 500²) = ±866.025, and the test leaves open which one comes
  // first.
  EXPECT_NEAR(std::fabs(ay), std::sqrt(750000.0), 1e-6);
  ax = 0, ay = 0, bx = 3000, by = 0;
  wepGeo::Arcarc(ax, ay, 1000, 0, 0, bx, by, 1000, 0, 0, 0.1, status);
  EXPECT_EQ(status, -1);
}

TEST(GePlane3d, LocalAndWorldRoundTrip) {
  // The first point is the local origin, local x runs to the second point along world y, and local
  // y is world z. The plane is x = 100 with its normal along positive world x.
  const gePlane3d plane(gePoint3d(100, 0, 0), gePoint3d(100, 100, 0), gePoint3d(100, 0, 100));
  const gePoint3d local = plane.Pt2UCS(gePoint3d(100, 30, 40));
  EXPECT_NEAR(local.x, 30, 1e-12);
  EXPECT_NEAR(local.y, 40, 1e-12);
  EXPECT_NEAR(local.z, 0, 1e-12);
  const gePoint3d back = plane.Pt2WCS(gePoint3d(30, 40, 5));
  // The local z of 5 is added along the normal: 100 + 5.
  EXPECT_NEAR(back.x, 105, 1e-12);
  EXPECT_NEAR(back.y, 30, 1e-12);
  EXPECT_NEAR(back.z, 40, 1e-12);
  // The plane is unbounded, so a point far outside the three defining points still lies in it.
  EXPECT_TRUE(plane.PointInPlane(gePoint3d(100, 500, -3)));
}

}  // namespace
