// Lengths become the nearest whole millimetre and positions the nearest tenth, never the truncated
// one; an int stays within the int range whatever the model holds; a position's text keeps its
// tenth of a millimetre over the model's whole ±100 km.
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

TEST(CoordinateRoundingTest, APositionsTextKeepsTheNearestTenthOfAMillimetre) {
  const struct {
    double millimetres;
    const wchar_t* inMillimetres;
    const wchar_t* inMetres;
  } cases[] = {
      {7500.0, L"7500", L"7.500"},
      {2999.99998, L"3000", L"3.000"},  // computed a hair under its level: on it, as before
      {2100.04, L"2100", L"2.100"},
      {2100.05, L"2100.1", L"2.1001"},  // a half away from zero
      {-2100.05, L"-2100.1", L"-2.1001"},
      {-0.06, L"-0.1", L"-0.0001"},
      {-0.04, L"0", L"0.000"},
      {0.0, L"0", L"0.000"},
      {-12.5, L"-12.5", L"-0.0125"},
      {123456.7, L"123456.7", L"123.4567"},      // 4 significant digits gave 123500
      {99999999.9, L"99999999.9", L"99999.9999"},  // the model's 100 km bound
      {-100000000.0, L"-100000000", L"-100000.000"},
      {1e12, L"214748364.7", L"214748.3647"},     // held to the int's largest count of tenths
      {-1e12, L"-214748364.8", L"-214748.3648"},  // and its smallest
  };
  for (const auto& c : cases) {
    EXPECT_EQ(kvq::exporter::MillimetresText(c.millimetres), c.inMillimetres) << c.millimetres;
    EXPECT_EQ(kvq::exporter::MetresText(c.millimetres), c.inMetres) << c.millimetres;
  }
  EXPECT_EQ(kvq::exporter::PositionTenths(99999999.94), 999999999);
  EXPECT_DOUBLE_EQ(kvq::exporter::NearestTenthMillimetre(3000.66), 3000.7);
  EXPECT_EQ(kvq::exporter::PositionTenths(std::nan("")), 0);
}

}  // namespace
