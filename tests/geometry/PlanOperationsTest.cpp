// Crossings of member lines and Booleans of plan polygons as the default rules call them.
#include "services/GeometryHelpers.h"
#include "services/PlanOperations.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using kvq::services::MemberLine;

namespace {

// The arc flag is false here, and the last two values, which Arc fills with a centre, are zero.
MemberLine Line(float x1, float y1, float x2, float y2) { return {x1, y1, x2, y2, false, 0, 0}; }
MemberLine Arc(float x1, float y1, float x2, float y2, float cx, float cy) { return {x1, y1, x2, y2, true, cx, cy}; }

// One row of the crossing table. The reference point (rx, ry) decides between several crossings,
// result is 1 for a crossing and -1 for none, and a row without a crossing expects x and y to stay
// at -1.
struct PlanCrossingCase {
  const char* name;
  MemberLine first, second;
  float rx, ry;
  int result;
  float x, y;
};

// sqrt(1000² - 500²) = 866.025
const PlanCrossingCase kPlanCrossings[] = {
    {"two segments crossing", Line(0, 0, 100, 0), Line(50, -50, 50, 50), 0, 0, 1, 50, 0},
    {"lines crossing beyond both segments", Line(0, 0, 10, 0), Line(50, -50, 50, -10), 0, 0, 1, 50, 0},
    {"parallel lines", Line(0, 0, 100, 0), Line(0, 10, 100, 10), 0, 0, -1, -1, -1},
    {"a line across a quarter arc", Arc(1000, 0, 0, 1000, 0, 0), Line(-2000, 500, 2000, 500), -900, 500, 1, 866.025f,
     500},
    {"the quarter arc given from its other end is the same arc", Arc(0, 1000, 1000, 0, 0, 0),
     Line(-2000, 500, 2000, 500), -900, 500, 1, 866.025f, 500},
    {"of two crossings on a half circle the one nearer the reference", Line(-2000, 500, 2000, 500),
     Arc(1000, 0, -1000, 0, 0, 0), -900, 500, 1, -866.025f, 500},
    {"a line that misses the arc", Arc(1000, 0, 0, 1000, 0, 0), Line(-2000, -500, -1500, -500), 0, 0, -1, -1, -1},
    {"arcs meeting at the first one's second end", Arc(1000, 0, 0, 1000, 0, 0), Arc(0, 1020, -1000, 2000, 0, 2000), 0,
     0, 1, 0, 1000},
    {"arcs meeting at the first one's first end", Arc(1000, 0, 0, 1000, 0, 0), Arc(2000, 1000, 1030, 0, 2000, 0), 0, 0,
     1, 1000, 0},
    {"two crossing arcs", Arc(1000, 0, -1000, 0, 0, 0), Arc(1000, 1000, 0, 0, 1000, 0), 0, 0, 1, 500, 866.025f},
    {"two arcs that do not cross", Arc(1000, 0, 0, 1000, 0, 0), Arc(-3000, 0, -4000, 1000, -4000, 0), 0, 0, -1, -1, -1},
};

TEST(IntersectLineOrArc, LinesAndArcs) {
  for (const PlanCrossingCase& c : kPlanCrossings) {
    SCOPED_TRACE(c.name);
    // Seeded with the value that the rows without a crossing expect, so a coordinate reported on a
    // miss fails the row.
    float x = -1, y = -1;
    // The reference chooses only among points on both shapes. With (-900, 500) the half circle
    // gives x = -866.025, but the quarter arc still gives 866.025, because the nearer point of its
    // circle is off the arc. The rows with arcs meeting at an end leave gaps of 20 and 30 between
    // the two ends and still expect a crossing, at the first arc's end.
    EXPECT_EQ(IntersectLineOrArc(c.first, c.second, x, y, c.rx, c.ry), c.result);
    EXPECT_NEAR(x, c.x, 0.01);
    EXPECT_NEAR(y, c.y, 0.01);
  }
}

// A Boolean of two polygons given as point lists.
struct BooleanRun {
  bool fitted = false;
  // Starts at -1 so that zero polygons, a valid answer, differs from a count that was not set.
  int polygons = -1;
  // Running point totals: polygon k owns the points from ends[k - 1], or 0 for the first, up to
  // but not including ends[k].
  std::vector<int> ends;
  std::vector<double> x, y;
};

// Runs one Boolean with room for four polygons and capacity points. The outputs are filled with -1
// first, which lets a test see whether a refused call wrote anything. The arrays must have their
// full size before the call, since it gets raw pointers into them.
BooleanRun Combine(const std::vector<double>& x1, const std::vector<double>& y1, const std::vector<double>& x2,
                   const std::vector<double>& y2, int mode, double tolerance = 2.0, int capacity = 100) {
  BooleanRun run;
  run.ends.assign(4, -1);
  run.x.assign(static_cast<std::size_t>(capacity), -1);
  run.y.assign(static_cast<std::size_t>(capacity), -1);
  // The 4 must match the length given to ends above, and capacity the length of both x and y.
  run.fitted = PolygonBoolean(static_cast<int>(x1.size()), x1.data(), y1.data(), static_cast<int>(x2.size()), x2.data(),
                              y2.data(), run.polygons, run.ends.data(), 4, run.x.data(), run.y.data(), capacity, mode,
                              tolerance);
  return run;
}

// The signed area of result polygon k.
double AreaOf(const BooleanRun& run, int k) {
  // The first polygon has no predecessor in ends, so its points start at 0.
  const int from = k == 0 ? 0 : run.ends[k - 1];
  return PolygonSignedArea(run.ends[k] - from, run.x.data() + from, run.y.data() + from);
}

// The corners run counter-clockwise, the sense that gives a positive signed area.
const std::vector<double> kSquareX{0, 100, 100, 0}, kSquareY{0, 0, 100, 100};

TEST(PolygonBoolean, UnionAndCommonPart) {
  const std::vector<double> overlapX{50, 150, 150, 50}, overlapY{50, 50, 150, 150};
  const BooleanRun joined = Combine(kSquareX, kSquareY, overlapX, overlapY, kvq::services::kPolygonUnion);
  ASSERT_TRUE(joined.fitted);
  ASSERT_EQ(joined.polygons, 1);
  // Three corners of each square remain, plus the crossings (100, 50) and (50, 100): 3 + 3 + 2 =
  // 8.
  EXPECT_EQ(joined.ends[0], 8);
  // 10000 + 10000 less the shared 50 x 50 counted twice gives 17500.
  EXPECT_DOUBLE_EQ(AreaOf(joined, 0), 17500);

  const BooleanRun common = Combine(kSquareX, kSquareY, overlapX, overlapY, kvq::services::kPolygonIntersection);
  ASSERT_EQ(common.polygons, 1);
  EXPECT_DOUBLE_EQ(AreaOf(common, 0), 2500);

  const std::vector<double> apartX{200, 300, 300, 200};
  const BooleanRun two = Combine(kSquareX, kSquareY, apartX, kSquareY, kvq::services::kPolygonUnion);
  ASSERT_EQ(two.polygons, 2);
  EXPECT_EQ(two.ends[0], 4);
  // The ends are cumulative: the second square also has four points, but its entry is 8.
  EXPECT_EQ(two.ends[1], 8);
  const BooleanRun none = Combine(kSquareX, kSquareY, apartX, kSquareY, kvq::services::kPolygonIntersection);
  // An empty common part is a success with zero polygons, unlike a result that does not fit.
  EXPECT_TRUE(none.fitted);
  EXPECT_EQ(none.polygons, 0);
}

TEST(PolygonBoolean, AHoleComesAfterItsOutlineAndRunsClockwise) {
  // A C shape closed by a bar on its open side leaves a 150 x 100 hole.
  const std::vector<double> cx{0, 300, 300, 100, 100, 300, 300, 0}, cy{0, 0, 100, 100, 200, 200, 300, 300};
  const std::vector<double> barX{250, 300, 300, 250}, barY{0, 0, 300, 300};
  const BooleanRun run = Combine(cx, cy, barX, barY, kvq::services::kPolygonUnion);
  ASSERT_EQ(run.polygons, 2);
  // The outline's area is the full 300 x 300, with the hole not taken off; the hole follows as
  // -(150 x 100), so summing the signed areas gives the net 75000.
  EXPECT_DOUBLE_EQ(AreaOf(run, 0), 90000);
  EXPECT_DOUBLE_EQ(AreaOf(run, 1), -15000);
}

TEST(PolygonBoolean, PointsWithinTheToleranceMerge) {
  // The bar on top reaches 0.5 mm past the square: two corners 0.5 mm apart (the clipper keeps
  // the corner (0, 100) where the two meet in line).
  const std::vector<double> barX{0, 100.5, 100.5, 0}, barY{100, 100, 150, 150};
  // Without a tolerance the corners are (0, 0), (100, 0), (100, 100), (100.5, 100), (100.5, 150),
  // (0, 150) and (0, 100). A tolerance of 2 merges the third and fourth, which leaves six.
  EXPECT_EQ(Combine(kSquareX, kSquareY, barX, barY, kvq::services::kPolygonUnion, 0.0).ends[0], 7);
  EXPECT_EQ(Combine(kSquareX, kSquareY, barX, barY, kvq::services::kPolygonUnion, 2.0).ends[0], 6);
}

TEST(PolygonBoolean, AResultTooLargeForTheArraysWritesNothing) {
  const std::vector<double> overlapX{50, 150, 150, 50}, overlapY{50, 50, 150, 150};
  // This union needs eight points, as shown in UnionAndCommonPart, so a capacity of 7 is one
  // short.
  const BooleanRun run = Combine(kSquareX, kSquareY, overlapX, overlapY, kvq::services::kPolygonUnion, 2.0, 7);
  EXPECT_FALSE(run.fitted);
  EXPECT_EQ(run.polygons, 0);
  // Still the fill value from Combine, so no partial result was stored.
  EXPECT_EQ(run.x[0], -1);
  EXPECT_EQ(run.ends[0], -1);
  // The default capacity of 100 is ample here, so the refusal comes from the mode alone.
  EXPECT_FALSE(Combine(kSquareX, kSquareY, overlapX, overlapY, 3).fitted) << "no such mode";
}

}  // namespace
