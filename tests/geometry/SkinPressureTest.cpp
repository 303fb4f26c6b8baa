// The older skin routine: nodal forces of a uniform pressure over a skin's triangles, 1-based arrays.
#include "geometry/LegacyRoutines.h"

#include <gtest/gtest.h>

#include <array>

namespace {

// A sloped square: (0,0,0) (3000,0,0) (3000,4000,3000) (0,4000,3000), 3 m by 5 m along the slope,
// in two triangles of 7.5 m² each; the second triangle runs clockwise seen from above.
struct SlopedSquare {
  std::array<double, 5> x{0, 0, 3000, 3000, 0};
  std::array<double, 5> y{0, 0, 0, 4000, 4000};
  std::array<double, 5> z{0, 0, 0, 3000, 3000};
  std::array<int, 4> first{0, 1, 1, 9};  // the third triangle names a point that is not there
  std::array<int, 4> second{0, 2, 4, 1};
  std::array<int, 4> third{0, 3, 3, 2};
  std::array<double, 5> out1{}, out2{}, out3{};

  int Run(double pressure, int mode) {
    return geomengpihezaizcx(pressure, mode, 4, x.data(), y.data(), z.data(), 3, first.data(), second.data(),
                             third.data(), out1.data(), out2.data(), out3.data());
  }
};

TEST(SkinPressure, ThirdsOfEachTriangleAgainstItsNormalOrStraightDown) {
  SlopedSquare square;
  // Mode 1 at 3 kN/m²: the first triangle's unit normal is (0, -0.6, 0.8), the second's the
  // opposite; each corner takes 7.5 / 3 = 2.5 m² of each triangle it has.
  EXPECT_EQ(square.Run(3.0, 1), 2);
  EXPECT_NEAR(square.out1[1], 0.0, 1e-12);
  EXPECT_NEAR(square.out2[1], 0.0, 1e-12);  // the two triangles cancel at their shared corners
  EXPECT_NEAR(square.out3[1], 0.0, 1e-12);
  EXPECT_NEAR(square.out2[2], 3.0 * 2.5 * 0.6, 1e-12);
  EXPECT_NEAR(square.out3[2], -3.0 * 2.5 * 0.8, 1e-12);
  EXPECT_NEAR(square.out2[4], -3.0 * 2.5 * 0.6, 1e-12);
  EXPECT_NEAR(square.out3[4], 3.0 * 2.5 * 0.8, 1e-12);

  // Mode 2: down per surface area, whatever the triangles' sense.
  EXPECT_EQ(square.Run(3.0, 2), 2);
  const std::array<double, 5> expected{0, -15.0, -7.5, -15.0, -7.5};
  for (int p = 1; p <= 4; ++p) {
    EXPECT_EQ(square.out1[p], 0.0);
    EXPECT_EQ(square.out2[p], 0.0);
    EXPECT_NEAR(square.out3[p], expected[p], 1e-12) << p;
  }

  EXPECT_EQ(square.Run(3.0, 3), -1);
}

TEST(SkinPressure, ATriangleWithoutAreaCarriesNothing) {
  SlopedSquare square;
  square.first[1] = 1, square.second[1] = 1, square.third[1] = 3;
  EXPECT_EQ(square.Run(1.0, 2), 1);
  EXPECT_NEAR(square.out3[2], 0.0, 1e-12);
  EXPECT_NEAR(square.out3[1], -2.5, 1e-12);
}

}  // namespace
