// The portal-frame wind coefficients: the size of the table, the internal-pressure step between
// the two coefficients, and the roof-angle rules of each enclosure.
#include "wind/PortalFrameCoef.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>

namespace {

using namespace kvq::wind;

TEST(PortalFrameCoefTest, TableHasEveryKeyAndTheInternalPressureStep) {
  const PortalFrameTable& table = PortalFrameCoefTable();
  std::size_t rows = 0;
  for (const auto& [key, keyRows] : table) rows += keyRows.size();
  EXPECT_EQ(table.size(), 72u);
  EXPECT_EQ(rows, 152u);

  // With negative internal pressure the coefficient is 0.36 (enclosed) or 1.10 (partially
  // enclosed) above the one with positive internal pressure, in every row.
  for (const auto& [key, keyRows] : table) {
    if (key.enclosure == 3) continue;
    const double step = key.enclosure == 1 ? 0.36 : 1.10;
    for (const PortalFrameRow& row : keyRows)
      EXPECT_NEAR(row.second - row.first, step, 1e-6)
          << "direction " << key.direction << " zone " << key.zone << " end " << key.endZone << " enclosure "
          << key.enclosure << " angle " << row.angle;
  }
}

struct CoefCase {
  const char* what;
  int enclosure;
  double angle;
  int endZone;
  int zone;
  int direction;
  double first, second, third;
};

TEST(PortalFrameCoefTest, RoofAngleRules) {
  const CoefCase cases[] = {
      {"enclosed zone 1 at 12 interpolates between 10.5 and 15.6", 1, 12, 0, 1, 1, 0.26 + 0.04 * 1.5 / 5.1,
       0.62 + 0.04 * 1.5 / 5.1, 0},
      {"enclosed at 3 takes the 5 degree row", 1, 3, 0, 1, 1, 0.22, 0.58, 0},
      {"enclosed at 40 takes the 30 degree row", 1, 40, 0, 1, 1, 0.38, 0.74, 0},
      {"an angle on a row takes that row", 2, 20, 1, 3, 1, -1.24, -0.14, 0},
      {"partially enclosed 2E at 25 halfway to the 30 degree row", 2, 25, 1, 2, 1, -0.95, 0.15, 0},
      {"side wall, one row whatever the angle", 1, 12, 1, 5, 1, -0.63, -0.27, 0},
      {"open zone 2 at 20 takes the 25 degree row and its third pattern", 3, 20, 0, 2, 1, -0.50, 0.50, 0.15},
      {"open zone 2 at 30 takes the 45 degree row, no third pattern", 3, 30, 0, 2, 1, -0.50, 1.40, 0},
      {"open zone 3E at 25: the zone's third pattern", 3, 25, 1, 3, 1, -0.50, -0.50, -0.65},
      {"open at 60, above every row, takes the last", 3, 60, 0, 4, 1, -0.75, -0.75, 0},
      {"open at 5 takes the 10 degree row", 3, 5, 0, 2, 1, -0.50, -0.20, 0},
      {"open 3E at 45 keeps its +0.20", 3, 45, 1, 3, 1, -0.50, 0.20, 0},
      {"along the ridge ignores the angle (3)", 1, 3, 0, 1, 2, 0.22, 0.58, 0},
      {"along the ridge ignores the angle (40)", 1, 40, 0, 1, 2, 0.22, 0.58, 0},
      {"along the ridge, open zone 2 differs from across", 3, 25, 0, 2, 2, -0.50, -0.50, 0},
      {"along the ridge, partially enclosed 6E", 2, 10, 1, 6, 2, -1.00, 0.10, 0},
      {"zone 7 is no key", 1, 10, 0, 7, 1, 0, 0, 0},
      {"enclosure 4 is no key", 4, 10, 0, 1, 1, 0, 0, 0},
      {"direction 3 is no key", 1, 10, 0, 1, 3, 0, 0, 0},
  };
  for (const CoefCase& c : cases) {
    const std::array<float, 3> coef = PortalFrameCoef(c.enclosure, c.angle, c.endZone, c.zone, c.direction);
    EXPECT_NEAR(coef[0], c.first, 1e-6) << c.what;
    EXPECT_NEAR(coef[1], c.second, 1e-6) << c.what;
    EXPECT_NEAR(coef[2], c.third, 1e-6) << c.what;
  }
}

}  // namespace
