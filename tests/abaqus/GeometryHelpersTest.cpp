// The plane and vector helpers of the ABAQUS export: degenerate slab triangles, wall panel normals,
// unit directions, cross products and bar axes, against hand-computed values.
#include "export/abaqus/model/PlaneTests.h"
#include "export/abaqus/model/VectorGeometry.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace {

using namespace kvq::abaqus;
using IntPoint = std::array<int, 3>;

void ExpectVec(const Vec3& got, const Vec3& want, const char* label) {
  EXPECT_NEAR(got.x, want.x, 1e-9) << label;
  EXPECT_NEAR(got.y, want.y, 1e-9) << label;
  EXPECT_NEAR(got.z, want.z, 1e-9) << label;
}

TEST(AbaqusGeometry, DegenerateTrianglesLieWithinFiveMillimetresOfALine) {
  struct Case {
    const char* label;
    std::array<int, 6> xy;
    bool degenerate;
  };
  const Case cases[] = {
      {"collinear", {0, 0, 1000, 0, 2000, 0}, true},
      {"10 mm off the line: the short sides exceed the long one by 0.2", {0, 0, 1000, 0, 500, 10}, true},
      {"100 mm off the line: 19.8 more", {0, 0, 1000, 0, 500, 100}, false},
      {"two equal points", {0, 0, 0, 0, 700, 300}, true},
      {"right triangle", {0, 0, 1000, 0, 0, 1000}, false},
  };
  for (const Case& c : cases) {
    const auto& p = c.xy;
    EXPECT_EQ(IsDegenerateTriangle(p[0], p[1], p[2], p[3], p[4], p[5]), c.degenerate) << c.label;
  }
}

TEST(AbaqusGeometry, PlaneNormalOfPanelPoints) {
  struct Case {
    const char* label;
    std::vector<IntPoint> points;
    Vec3 normal;
  };
  const Case cases[] = {
      // B the first point, H the third; the second point gives (1000, 0, 0) × (1000, 0, 3000).
      {"wall panel in the plane y = 0", {{0, 0, 0}, {1000, 0, 0}, {1000, 0, 3000}, {0, 0, 3000}}, {0, -1, 0}},
      // H the second point, B the last; the first gives (-1000, 0, 0) × (-1000, 0, 3000).
      {"the panel walked the other way", {{0, 0, 0}, {0, 0, 3000}, {1000, 0, 3000}, {1000, 0, 0}}, {0, 1, 0}},
      {"points on one line", {{0, 0, 0}, {1000, 1000, 1000}, {2000, 2000, 2000}}, {0, 0, 1}},
      // Level points: H stays the first point and B the last; the second gives (1000, 1000, 0) × (0, 1000, 0).
      {"level points", {{0, 1000, 0}, {1000, 1000, 0}, {0, 0, 0}}, {0, 0, 1}},
      // Here (1000, 0, 0) × (0, -1000, 0).
      {"level points in the other order", {{0, 0, 0}, {1000, 1000, 0}, {0, 1000, 0}}, {0, 0, -1}},
      {"no points", {}, {0, 0, 1}},
  };
  for (const Case& c : cases) ExpectVec(PlaneNormalOfPoints(c.points), c.normal, c.label);
}

TEST(AbaqusGeometry, DirectionsAndAxes) {
  std::array<double, 2> direction{7, 8};
  EXPECT_FALSE(UnitDirection2d(100, 200, 100, 200, direction));
  EXPECT_EQ(direction, (std::array<double, 2>{7, 8}));
  EXPECT_TRUE(UnitDirection2d(100, 200, 400, 600, direction));
  EXPECT_NEAR(direction[0], 0.6, 1e-12);
  EXPECT_NEAR(direction[1], 0.8, 1e-12);
  EXPECT_DOUBLE_EQ(PointDistance2d(100, 200, 400, 600), 500);
  EXPECT_DOUBLE_EQ(Distance3D(0, 0, 0, 200, 300, 600), 700);

  double x = 3e-7, y = 0, z = 4e-7;  // length 5e-7: left as it is
  NormalizeIfNonZero(x, y, z);
  EXPECT_EQ(x, 3e-7);
  x = 0, y = 3, z = 4;
  NormalizeIfNonZero(x, y, z);
  ExpectVec({x, y, z}, {0, 0.6, 0.8}, "normalised");

  Vec3 product;
  EXPECT_TRUE((Vec3{1, 2, 3}.Cross({4, 5, 6}, product)));
  ExpectVec(product, {-3, 6, -3}, "cross");
  EXPECT_FALSE((Vec3{1, 2, 3}.Cross({2, 4, 6}, product)));
  ExpectVec(product, {0, 0, 0}, "parallel");

  // A bar from (1000, 0, 0) to (1000, 0, 3000) about a reference of length 2 along x.
  const LocalAxes axes = BuildLocalAxes({2, 0, 0}, {1000, 0, 0}, {1000, 0, 3000});
  ExpectVec(axes.x, {0, 0, 1}, "axis x");
  ExpectVec(axes.z, {1, 0, 0}, "axis z");
  ExpectVec(axes.y, {0, -1, 0}, "axis y = z × x");
  EXPECT_FLOAT_EQ(SqrtFloat(2.25f), 1.5f);
}

}  // namespace
