// Positions become the nearest whole millimetre, never the truncated one, and an int position
// stays within the int range whatever the model holds.
#include "export/common/CoordinateRounding.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>

namespace {

using kvq::exporter::NearestMillimetre;
using kvq::exporter::NearestMillimetreInt;

TEST(CoordinateRoundingTest, NearestWholeMillimetreOnBothSidesOfZero) {
  const struct {
    double value;
    int expected;
  } cases[] = {
      {2999.9998, 3000},  // a node computed just under its storey level stays on it
      {2.01 * 1000.0, 2010},  // 2009.9999999999998 in double: truncation gave 2009
      {3000.7, 3001},     {3000.2, 3000}, {-0.6, -1},  {-1234.4, -1234},
      {2.5, 3},           {-2.5, -3},     {0.0, 0},    {-0.2, 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(NearestMillimetreInt(c.value), c.expected) << c.value;
    EXPECT_EQ(NearestMillimetre(c.value), static_cast<double>(c.expected)) << c.value;
  }
}

TEST(CoordinateRoundingTest, AnIntPositionIsHeldToTheIntRange) {
  EXPECT_EQ(NearestMillimetreInt(1e12), INT_MAX);
  EXPECT_EQ(NearestMillimetreInt(-1e12), INT_MIN);
  EXPECT_EQ(NearestMillimetreInt(HUGE_VAL), INT_MAX);
  EXPECT_EQ(NearestMillimetreInt(-HUGE_VAL), INT_MIN);
  EXPECT_EQ(NearestMillimetreInt(std::nan("")), 0);
}

}  // namespace
