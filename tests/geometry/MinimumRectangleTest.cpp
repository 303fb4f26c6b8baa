// The minimum-area enclosing rectangle of the older 1-based routines.
#include "geometry/LegacyRoutines.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

struct MinRect {
  int found = 0;
  double x[5] = {}, y[5] = {};
  double Side(int from, int to) const { return std::hypot(x[to] - x[from], y[to] - y[from]); }
};

// The routine on points given 0-based (element 0 of its arrays is left unused).
MinRect MinRectOf(const std::vector<std::pair<double, double>>& points) {
  std::vector<double> x(points.size() + 1), y(points.size() + 1);
  for (std::size_t i = 0; i < points.size(); ++i) x[i + 1] = points[i].first, y[i + 1] = points[i].second;
  MinRect rect;
  rect.found = geominrectzcx(x.data(), y.data(), static_cast<int>(points.size()), rect.x, rect.y);
  return rect;
}

TEST(MinimumRectangle, AnAxisParallelRectangleIsItsOwnRectangle) {
  // Points given clockwise, with an inner point and one on an edge: neither changes the rectangle.
  const MinRect rect = MinRectOf({{0, 0}, {0, 3000}, {6000, 3000}, {6000, 0}, {2000, 1000}, {3000, 0}});
  ASSERT_EQ(rect.found, 1);
  EXPECT_NEAR(rect.x[1], 0, 1e-9);
  EXPECT_NEAR(rect.y[1], 0, 1e-9);
  EXPECT_NEAR(rect.x[2], 6000, 1e-9);
  EXPECT_NEAR(rect.y[2], 0, 1e-9);
  EXPECT_NEAR(rect.x[3], 6000, 1e-9);
  EXPECT_NEAR(rect.y[3], 3000, 1e-9);
  EXPECT_NEAR(rect.x[4], 0, 1e-9);
  EXPECT_NEAR(rect.y[4], 3000, 1e-9);
}

TEST(MinimumRectangle, ATurnedRectangleIsFoundAlongItsOwnSides) {
  // A 5 x 2 rectangle turned by atan(3/4): the axis-parallel box (5.2 x 4.6) is larger.
  const double c = 0.8, s = 0.6;
  const MinRect rect = MinRectOf({{0, 0}, {5 * c, 5 * s}, {5 * c - 2 * s, 5 * s + 2 * c}, {-2 * s, 2 * c}});
  ASSERT_EQ(rect.found, 1);
  EXPECT_NEAR(rect.Side(1, 2) * rect.Side(2, 3), 10.0, 1e-9);
  // The hull starts at the leftmost point (-1.2, 1.6); its first edge, to (0, 0), is a short side.
  EXPECT_NEAR(rect.x[1], -1.2, 1e-9);
  EXPECT_NEAR(rect.Side(1, 2), 2.0, 1e-9);
  EXPECT_NEAR(rect.Side(2, 3), 5.0, 1e-9);
  const double cross =
      (rect.x[2] - rect.x[1]) * (rect.y[3] - rect.y[2]) - (rect.y[2] - rect.y[1]) * (rect.x[3] - rect.x[2]);
  EXPECT_GT(cross, 0) << "corners counter-clockwise";
}

TEST(MinimumRectangle, AnObtuseTriangleGetsTheRectangleOnItsLongSide) {
  // On its long side the box is 10 x 1; on (10,0)-(1,1) about 9.94 x 1.10, on (1,1)-(0,0) 7.07 x 7.07.
  const MinRect obtuse = MinRectOf({{0, 0}, {10, 0}, {1, 1}});
  ASSERT_EQ(obtuse.found, 1);
  EXPECT_NEAR(obtuse.Side(1, 2) * obtuse.Side(2, 3), 10.0, 1e-9);
  EXPECT_NEAR(obtuse.Side(1, 2), 10.0, 1e-9);
}

TEST(MinimumRectangle, PointsThatEncloseNoAreaGiveNone) {
  for (const auto& points : std::vector<std::vector<std::pair<double, double>>>{
           {}, {{0, 0}}, {{0, 0}, {1, 1}}, {{0, 0}, {1, 1}, {2, 2}}, {{5, 5}, {5, 5}, {5, 5}, {5, 5}}}) {
    const MinRect rect = MinRectOf(points);
    EXPECT_EQ(rect.found, 0) << points.size();
    EXPECT_EQ(rect.x[1], 0) << "nothing written";
  }
}

}  // namespace
