// The wind pressure height factor μz: its clamps, its power laws, the low-height table of low
// structures and the floor table, and its range over every category and height.
#include "WindFactorFixture.h"

#include <functional>

namespace {

using namespace kvq::wind;

struct HeightCase {
  const char* what;
  std::function<double(double, int)> factor;
  double z;
  int category;
  double expected;
};

TEST(HeightFactorTest, ClampsLawsAndTables) {
  const HeightCase cases[] = {
      {"2001: 3 m is below A's 5 m", HeightFactor, 3000, 1, 1.17},
      {"2001: 500 m is clamped to 450 m, above B's gradient height", HeightFactor, 500000, 2, 3.12},
      {"2001: C at 100 m, 0.616 x 10^0.44", HeightFactor, 100000, 3, 1.6966048812563104},
      {"2001: B at its lowest height", HeightFactor, 10000, 2, 1.00},
      {"2001: D below 30 m", HeightFactor, 20000, 4, 0.62},
      {"2001: C just below 400 m is held at the gradient value", HeightFactor, 399900, 3, 3.12},
      {"2001: category 9 is taken as A, 1.379 x 10^0.24", HeightFactor, 100000, 9, 2.3964273428453886},
      {"2012: D at 500 m, 0.262 x 50^0.6", HeightFactor2012, 500, 4, 2.7395756277891357},
      {"2012: 600 m is clamped to D's gradient height 550 m", HeightFactor2012, 600, 4, 2.91},
      {"2012: A at 3 m is clamped to 5 m", HeightFactor2012, 3, 1, 1.09},
      {"2012: B at 10 m", HeightFactor2012, 10, 2, 1.00},
      {"floor table below 5 m", HeightFactorTable, 2, 1, 1.17},
      {"floor table from 60 m", HeightFactorTable, 61, 1, 2.12},
      {"floor table between 10 m and 12.5 m", HeightFactorTable, 11.25, 2, 1.035},
      {"floor table between 50 m and 60 m", HeightFactorTable, 55, 3, 1.30},
      {"floor table, D at 60 m", HeightFactorTable, 60, 4, 0.93},
  };
  for (const HeightCase& c : cases) EXPECT_NEAR(c.factor(c.z, c.category), c.expected, 1e-10) << c.what;
}

TEST(HeightFactorTest, LowStructuresUseTheLowHeightTableAndDTakesTheCColumn) {
  kvqSetPvel(101, 10120);
  const HeightCase cases[] = {
      {"B between 6 m and 8 m", HeightFactor2012, 7, 2, 0.90},
      {"D takes the C column", HeightFactor2012, 7, 4, 0.60},
      {"D at 10 m", HeightFactor2012, 10, 4, 0.65},
      {"C between 8 m and 10 m", HeightFactor2012, 9, 3, 0.625},
      {"A below 3 m", HeightFactor2012, 2, 1, 1.00},
      {"A between 3 m and 4 m", HeightFactor2012, 3.5, 1, 1.015},
      {"B above 10 m", HeightFactor2012, 12, 2, 1.00},
  };
  for (const HeightCase& c : cases) EXPECT_NEAR(c.factor(c.z, c.category), c.expected, 1e-12) << c.what;
  kvqSetPvel(101, 10101);
  EXPECT_DOUBLE_EQ(HeightFactor2012(7, 2), 1.00);
}

TEST(HeightFactorTest, EveryCategoryAndHeightGivesAFactorBetweenHalfAndTheGradientValue) {
  for (int lowStructure : {0, 1}) {
    kvqSetPvel(101, lowStructure ? 10120 : 10101);
    for (int category = 1; category <= 4; ++category) {
      for (int step = 0; step <= 60000; ++step) {
        const double z = step * 0.01;  // 0 to 600 m by 1 cm
        for (double mu : {HeightFactor(z * 1000, category), HeightFactor2012(z, category),
                          HeightFactorTable(z, category)}) {
          ASSERT_TRUE(mu >= 0.5 && mu <= 3.12) << "category " << category << ", z " << z << " m: " << mu;
        }
      }
    }
  }
}

}  // namespace
