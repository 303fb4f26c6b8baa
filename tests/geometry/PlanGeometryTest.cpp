/*
 * Checks plan geometry functions against coordinates worked out by hand: two points moved along
 * their radii, a point projected on a line, and arc length and distance. ExtendRadially and
 * IntersectLines2d hand results back through reference arguments, so the assertions read the
 * caller's variables after each call.
 */
#include "model/PlanGeometry.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(PlanGeometry, ExtendRadially) {
  float x1 = 1000, y1 = 0, x2 = 0, y2 = 1200;
  // A step of 0.0005 moves nothing and is itself the return value; a real move returns the new y2.
  EXPECT_FLOAT_EQ(ExtendRadially(x1, y1, x2, y2, 0, 0, 0.0005f), 0.0005f);
  EXPECT_EQ(x1, 1000);
  EXPECT_EQ(y2, 1200);

  const float y2New = ExtendRadially(x1, y1, x2, y2, 0, 0, 100);
  EXPECT_NEAR(x1, 1100, 1e-3);
  EXPECT_NEAR(y1, 0, 1e-3);
  EXPECT_NEAR(x2, 0, 1e-3);
  EXPECT_NEAR(y2, 1100, 1e-3);  // radius taken from the first point
  EXPECT_EQ(y2New, y2);

  float a = 600, b = 800, c = -800, d = 600;  // radius 1000 at 53.13° and 143.13°
  // Negative steps go inward: radius 1000 - 500 halves (600, 800) to (300, 400).
  ExtendRadially(a, b, c, d, 0, 0, -500);
  EXPECT_NEAR(a, 300, 1e-3);
  EXPECT_NEAR(b, 400, 1e-3);
  EXPECT_NEAR(c, -400, 1e-3);
  EXPECT_NEAR(d, 300, 1e-3);
}

TEST(PlanGeometry, IntersectLines2dProjectsOnTheUnboundedLine) {
  double u = 0, v = 0;
  const double t = IntersectLines2d(0, 0, 1000, 1000, 1000, 0, 0.1, u, v);
  EXPECT_DOUBLE_EQ(u, 500);
  EXPECT_DOUBLE_EQ(v, 500);
  EXPECT_DOUBLE_EQ(t, 0.5);
  IntersectLines2d(0, 0, 100, 0, 250, 40, 0.1, u, v);  // beyond the second point
  EXPECT_DOUBLE_EQ(u, 250);
  EXPECT_DOUBLE_EQ(v, 0);
}

TEST(PlanGeometry, ArcLengthIsTheMinorArcWhicheverEndComesFirst) {
  const float quarter = static_cast<float>(std::acos(-1.0) / 2 * 1000);
  EXPECT_NEAR(ArcLength2d(1000, 0, 0, 1000, 0, 0), quarter, 1e-2);
  EXPECT_NEAR(ArcLength2d(0, 1000, 1000, 0, 0, 0), quarter, 1e-2);
  EXPECT_NEAR(ArcLength2d(1000, 0, -1000, 0, 0, 0), 2 * quarter, 1e-2);
  EXPECT_DOUBLE_EQ(Distance2d(0, 0, 3, 4), 5.0);
}

}  // namespace
