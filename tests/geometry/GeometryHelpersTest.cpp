#include "services/CrossProduct.h"
#include "services/GeometryHelpers.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <map>

using namespace kvq::services;

namespace {

struct CrossingCase {
  const char* name;
  std::array<float, 4> line1, line2;
  double tolerance;
  int32_t code1, code2;
  float x, y;
};

// Segment (0,0)-(1000,0) with tolerance 10 gives r = 0.01: a crossing at 0.95 is inside, 0.995
// at the end and 1.02 outside; 0.05 / 0.005 / -0.02 mirror them at the start.
const CrossingCase kCrossings[] = {
    {"crossing in both middles", {0, 0, 100, 0}, {50, -50, 50, 50}, 1.0, kCrossingInside, kCrossingInside, 50, 0},
    {"at the end of the first", {0, 0, 100, 0}, {100, -50, 100, 50}, 1.0, kCrossingAtEnd, kCrossingInside, 100, 0},
    {"parameter 0.95", {0, 0, 1000, 0}, {950, -50, 950, 50}, 10.0, kCrossingInside, kCrossingInside, 950, 0},
    {"parameter 0.995", {0, 0, 1000, 0}, {995, -50, 995, 50}, 10.0, kCrossingAtEnd, kCrossingInside, 995, 0},
    {"parameter 1.02", {0, 0, 1000, 0}, {1020, -50, 1020, 50}, 10.0, kCrossingOutside, kCrossingInside, 1020, 0},
    {"parameter 0.005", {0, 0, 1000, 0}, {5, -50, 5, 50}, 10.0, kCrossingAtEnd, kCrossingInside, 5, 0},
    {"parameter -0.02", {0, 0, 1000, 0}, {-20, -50, -20, 50}, 10.0, kCrossingOutside, kCrossingInside, -20, 0},
    {"far beyond both", {0, 0, 100, 0}, {300, 100, 300, 200}, 1.0, kCrossingOutside, kCrossingOutside, 300, 0},
    {"second line touched at its start",
     {0, 0, 100, 100},
     {50, 50, 100, 0},
     1.0,
     kCrossingInside,
     kCrossingAtEnd,
     50,
     50},
};

TEST(LineLineIntersect, ResultCodesTable) {
  for (const auto& c : kCrossings) {
    float x = -1, y = -1;
    int32_t code1 = 99, code2 = 99;
    LineLineIntersect(c.line1.data(), c.line2.data(), x, y, code1, code2, c.tolerance);
    EXPECT_EQ(code1, c.code1) << c.name;
    EXPECT_EQ(code2, c.code2) << c.name;
    EXPECT_NEAR(x, c.x, 1e-3) << c.name;
    EXPECT_NEAR(y, c.y, 1e-3) << c.name;
  }
}

TEST(LineLineIntersect, ParallelAndDegenerateLinesLeaveThePointAlone) {
  const float a[4] = {0, 0, 100, 0};
  for (const auto& other : {std::array<float, 4>{0, 10, 100, 10}, std::array<float, 4>{0, 0.05f, 100, 0.05f},
                            std::array<float, 4>{5, 5, 5, 5}}) {
    float x = 7, y = 8;
    int32_t code1 = 0, code2 = 0;
    LineLineIntersect(a, other.data(), x, y, code1, code2, 1.0);
    EXPECT_EQ(code1, kCrossingParallel);
    EXPECT_EQ(code2, kCrossingParallel);
    EXPECT_EQ(x, 7);
    EXPECT_EQ(y, 8);
  }
}

TEST(GeometryHelpers, VectorsAndAreas) {
  float x = 0, y = 0, z = 0;
  Normalize3(&x, &y, &z);
  EXPECT_EQ(x, 0);
  EXPECT_EQ(z, 0);
  x = 3, y = 0, z = 4;
  Normalize3(&x, &y, &z);
  EXPECT_FLOAT_EQ(x, 0.6f);
  EXPECT_FLOAT_EQ(z, 0.8f);

  const float a[3] = {1, 0, 0}, b[3] = {0, 1, 0};
  CrossProduct3(a, b, x, y, z);
  EXPECT_EQ(z, 1.0f);
  EXPECT_EQ(DotProduct3(a, b), 0.0f);

  const double sx[] = {0, 0, 10, 10}, sy[] = {0, 10, 10, 0};
  const double rx[] = {10, 10, 0, 0}, ry[] = {0, 10, 10, 0};
  EXPECT_DOUBLE_EQ(PolygonArea(4, sx, sy), 100.0);
  EXPECT_DOUBLE_EQ(PolygonArea(4, rx, ry), 100.0);
  EXPECT_DOUBLE_EQ(PolygonSignedArea(4, sx, sy), -PolygonSignedArea(4, rx, ry));
  EXPECT_LT(PolygonSignedArea(4, sx, sy), 0.0);  // (0,0),(0,10),(10,10),(10,0) runs clockwise
  const float fx[] = {0, 10, 10, 0}, fy[] = {0, 0, 10, 10};
  EXPECT_FLOAT_EQ(PolygonSignedAreaF(4, fx, fy), 100.0f);

  EXPECT_FLOAT_EQ(LineAngleDeg(0, 0, 0, 10), 90.0f);
  EXPECT_FLOAT_EQ(LineAngleDeg(0, 0, 0, -10), 270.0f);
}

TEST(GeometryHelpers, PointAgainstPolygon) {
  const float x[] = {0, 100, 100, 0}, y[] = {0, 0, 100, 100};
  const double dx[] = {0, 100, 100, 0}, dy[] = {0, 0, 100, 100};
  struct Case {
    float px, py;
    int32_t relation, legacy;
  } cases[] = {{50, 50, 1, 1}, {100, 50, 2, 2}, {100.5f, 50, 2, 2}, {50, 0, 2, 2},
               {0, 0, 2, 2},   {150, 50, 0, 0}, {102, 50, 0, 0}};
  for (const auto& c : cases) {
    EXPECT_EQ(PointPolygonRelation(c.px, c.py, 4, x, y, 1.0), c.relation) << c.px << "," << c.py;
    EXPECT_EQ(PointInPolygonLegacy(c.px, c.py, 4, x, y), c.legacy) << c.px << "," << c.py;
    EXPECT_EQ(PointInPolygonLegacyD(c.px, c.py, 4, dx, dy), c.legacy) << c.px << "," << c.py;
  }
  // A polygon without points: outside, whatever count a caller passes.
  for (int count : {0, -3}) {
    EXPECT_EQ(PointInPolygonLegacy(0, 0, count, x, y), 0) << count;
    EXPECT_EQ(PointInPolygonLegacyD(0, 0, count, dx, dy), 0) << count;
    EXPECT_EQ(PointPolygonRelation(0, 0, count, x, y, 1.0), 0) << count;
  }
}

TEST(GeometryHelpers, OffsetsOfLinesAndPolygons) {
  float x1 = 0, y1 = 0, x2 = 100, y2 = 0;
  OffsetLineF(&x1, &y1, &x2, &y2, 10);  // to the right of the direction
  EXPECT_FLOAT_EQ(y1, -10);
  EXPECT_FLOAT_EQ(y2, -10);

  for (bool clockwise : {false, true}) {
    float px[] = {0, 100, 100, 0}, py[] = {0, 0, 100, 100};
    if (clockwise) std::swap(py[1], py[3]), std::swap(px[1], px[3]);
    int count = 4;
    OffsetPolygonByCurve(&count, px, py, 10);
    ASSERT_EQ(count, 4);
    EXPECT_FLOAT_EQ(std::fabs(PolygonSignedAreaF(count, px, py)), 120.0f * 120.0f) << clockwise;

    float qx[] = {0, 100, 100, 0}, qy[] = {0, 0, 100, 100};
    if (clockwise) std::swap(qy[1], qy[3]), std::swap(qx[1], qx[3]);
    count = 4;
    OffsetPolygon(&count, qx, qy, 10);
    ASSERT_EQ(count, 4);
    EXPECT_NEAR(std::fabs(PolygonSignedAreaF(count, qx, qy)), 120.0f * 120.0f, 1.0) << clockwise;
  }

  float tx[] = {0, 10, 0}, ty[] = {0, 0, 10};
  int count = 3;
  OffsetPolygon(&count, tx, ty, -20);  // shrinks to nothing
  EXPECT_EQ(count, 0);
}

TEST(GeometryHelpers, MaxNodeIndexPerFloor) {
  const std::map<int32_t, int> nodes{{2000005, 0}, {2000003, 0}, {3000001, 0}, {9000001, 0}, {-5, 0}};
  int32_t out[5] = {7, 7, 7, 7, 7};
  MaxNodeIndexPerFloor(nodes, 4, out);
  EXPECT_EQ(out[0], 0);
  EXPECT_EQ(out[1], 0);
  EXPECT_EQ(out[2], 5);
  EXPECT_EQ(out[3], 1);
  EXPECT_EQ(out[4], 0);  // floor 9 lies beyond the array and is skipped
}

}  // namespace

TEST(GeometryHelpers, DoubleLineOffsetAndCrossProduct) {
  // (x1, y1, x2, y2, distance) and the line expected back, worked by hand: a positive distance
  // moves the line to the right of its direction.
  struct Case {
    double line[4], distance, expected[4];
  } cases[] = {
      {{0, 0, 100, 0}, 10, {0, -10, 100, -10}},      // along +x: right is -y
      {{0, 0, 0, 50}, 5, {5, 0, 5, 50}},             // along +y: right is +x
      {{100, 0, 0, 0}, 10, {100, 10, 0, 10}},        // drawn the other way: the other side
      {{0, 0, 30, 40}, 5, {4, -3, 34, 37}},          // 3-4-5 direction: right is (4, -3) / 5
      {{1.5, 2.5, -7, 9}, 0, {1.5, 2.5, -7, 9}},     // no distance: unchanged
  };
  for (const auto& c : cases) {
    double x1 = c.line[0], y1 = c.line[1], x2 = c.line[2], y2 = c.line[3];
    OffsetLineD(&x1, &y1, &x2, &y2, c.distance);
    EXPECT_NEAR(x1, c.expected[0], 1e-12) << c.line[2] << "," << c.line[3];
    EXPECT_NEAR(y1, c.expected[1], 1e-12) << c.line[2] << "," << c.line[3];
    EXPECT_NEAR(x2, c.expected[2], 1e-12) << c.line[2] << "," << c.line[3];
    EXPECT_NEAR(y2, c.expected[3], 1e-12) << c.line[2] << "," << c.line[3];
    OffsetLineD(&x1, &y1, &x2, &y2, -c.distance);  // and back
    EXPECT_NEAR(x1, c.line[0], 1e-9);
    EXPECT_NEAR(y1, c.line[1], 1e-9);
    EXPECT_NEAR(x2, c.line[2], 1e-9);
    EXPECT_NEAR(y2, c.line[3], 1e-9);
  }

  struct Cross {
    double u[3], v[3], expected[3];
  } products[] = {
      {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}},
      {{0, 1, 0}, {1, 0, 0}, {0, 0, -1}},          // the order matters
      {{2, 3, 4}, {5, 6, 7}, {-3, 6, -3}},         // 3·7−4·6, 4·5−2·7, 2·6−3·5
      {{1, 2, 3}, {2, 4, 6}, {0, 0, 0}},           // parallel
  };
  for (const auto& p : products) {
    double x = 9, y = 9, z = 9;
    CrossProduct3D(p.u[0], p.u[1], p.u[2], p.v[0], p.v[1], p.v[2], x, y, z);
    EXPECT_EQ(x, p.expected[0]);
    EXPECT_EQ(y, p.expected[1]);
    EXPECT_EQ(z, p.expected[2]);
  }
}
