// Over the whole range of categories, heights, periods and damping ratios the 2012 terms and the
// cross-wind and torsional loads stay finite numbers.
#include "WindFactorFixture.h"

namespace {

using namespace kvq::wind;

TEST(WindTermsRangeTest, NoNanOrInfinityOverCategoriesHeightsPeriodsAndDamping) {
  for (int category = 1; category <= 4; ++category) {
    for (int h = 0; h <= 12; ++h) {
      const double height = h * 50.0;  // 0 to 600 m
      for (int t = 0; t <= 10; ++t) {
        const double period = t;  // 0 to 10 s
        for (int d = 0; d <= 4; ++d) {
          const double damping = d * 0.025;  // 0 to 0.1
          for (double z : {0.0, height / 2, height}) {
            const double values[] = {
                ResonanceFactor(period, damping, 0.5, category),
                CircularCrossWindLoad(0.5, period, damping, category, 8, z, height, 1),
                RectCrossWindLoad(category, period, 0.5, damping, 30, 40, z, height, 0.1, 1),
                RectCrossWindLoad(category, period, 0.5, damping, 30, 30, z, height, 0, 0),
                CrossWindResonance(category, period, 0.5, damping, 2, 10, 10, z, height, 0.15),
                TorsionalWindLoad(period, 0.5, damping, category, 20, 50, z, height),
            };
            for (double value : values)
              ASSERT_TRUE(std::isfinite(value)) << category << " " << height << " " << period << " " << damping
                                                << " " << z << ": " << value;
          }
        }
      }
    }
  }
}

}  // namespace
