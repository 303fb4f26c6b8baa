// The along-wind vibration factor βz of the 2001 edition: the pulsation factor of buildings and of
// tall structures, the pulsation amplification, the three mode shapes, the factor's log line, and
// no NaN or infinity over the whole range of its inputs.
#include "WindFactorFixture.h"

#include <span>

namespace {

using namespace kvq::wind;
using windtest::SetTallOptions;

struct PulsationCase {
  const char* what;
  double heightMm, widthMm, baseWidthMm, topWidthMm;
  int category;
  double expected;
};

void ExpectPulsation(std::span<const PulsationCase> cases) {
  for (const PulsationCase& c : cases)
    EXPECT_NEAR(PulsationFactor(c.heightMm, c.widthMm, c.baseWidthMm, c.topWidthMm, c.category), c.expected, 1e-12)
        << c.what;
}

TEST(AlongWindFactorTest, BuildingPulsationPicksOneBandAndInterpolatesInHeight) {
  SetTallOptions(false, false);
  const PulsationCase cases[] = {
      {"20 m high, 100 m wide: the 30 m value of band 0.5", 20000, 100000, 0, 0, 1, 0.44},
      {"60 m high, 30 m wide: band 2, between 50 m and 100 m", 60000, 30000, 0, 0, 2, 0.494},
      {"aspect exactly 0.5 stays in band 0.5", 30000, 60000, 0, 0, 3, 0.40},
      {"aspect just above 0.5 is band 1", 30000, 59999, 0, 0, 3, 0.43},
      {"400 m is clamped to 350 m; aspect 7 is the last band", 400000, 50000, 0, 0, 4, 0.53},
      {"band 1, B, 200 m: the doubtful 0.36 as given", 200000, 250000, 0, 0, 2, 0.36},
      {"a width of 0 counts as 1 mm", 100000, 0, 0, 0, 1, 0.53},
  };
  ExpectPulsation(cases);
}

TEST(AlongWindFactorTest, TallStructurePulsationFollowsTheHeightRowsAndTheWidthCorrection) {
  SetTallOptions(true, false);
  const PulsationCase tall[] = {
      {"60 m row, A", 60000, 10000, 0, 0, 1, 0.89}, {"60 m row, B", 60000, 10000, 0, 0, 2, 0.88},
      {"60 m row, C", 60000, 10000, 0, 0, 3, 0.87}, {"60 m row, D", 60000, 10000, 0, 0, 4, 0.84},
      {"below 10 m the 10 m row", 5000, 10000, 0, 0, 4, 0.53},
      {"above 450 m the 450 m row", 500000, 10000, 0, 0, 3, 0.91},
      {"65 m between the 60 m and 70 m rows", 65000, 10000, 0, 0, 4, 0.855},
      {"the width correction needs its own option", 60000, 10000, 20000, 5000, 2, 0.88},
  };
  ExpectPulsation(tall);

  SetTallOptions(false, true);
  const PulsationCase varying[] = {
      // θB = 10/20 = 0.5; BH/B0 = 0.25 lies between 0.2 (3.30) and 0.3 (2.53): θv = 2.915.
      {"ν x θv x θB", 60000, 10000, 20000, 5000, 2, 0.88 * 2.915 * 0.5},
      {"top width at most a tenth of the base: 5.60", 60000, 20000, 20000, 1000, 2, 0.88 * 5.60},
      {"top wider than the base: 1.00", 60000, 20000, 20000, 30000, 2, 0.88},
      {"no base width: no correction", 60000, 10000, 0, 5000, 2, 0.88},
  };
  ExpectPulsation(varying);
}

struct ModeShapeCase {
  const char* what;
  bool tall, varyingWidth;
  double zMm, heightMm, baseWidthMm, topWidthMm;
  double expected;
};

TEST(AlongWindFactorTest, ModeShapeOfBuildingsCantileversAndWidthVaryingStructures) {
  const ModeShapeCase cases[] = {
      {"building at half height, tan(pi/4 x 0.5^0.7)", false, false, 30000, 60000, 0, 0, 0.52502841997},
      {"building at its top", false, false, 60000, 60000, 0, 0, 1},
      {"building at the ground", false, false, 0, 60000, 0, 0, 0},
      {"cantilever at half height, 1.0625 / 3", true, false, 50000, 100000, 0, 0, 0.35416666666666669},
      {"cantilever at its top", true, false, 100000, 100000, 0, 0, 1},
      {"cantilever without height", true, false, 0, 0, 0, 0, 1},
      // Rows 0.5 and 0.6 halfway: 0.315 in column 0.4, 0.35 in column 0.6; u = 0.5 halfway again.
      {"z/H 0.55 and BH/B0 0.5: bilinear", false, true, 55000, 100000, 1000, 500, 0.3325},
      {"z/H below 0.1: the 0.1 row", false, true, 5000, 100000, 1000, 1000, 0.02},
      {"z at the top: the 1.0 row", false, true, 100000, 100000, 1000, 200, 1.00},
      {"BH/B0 below 0.2: the 0.2 column", false, true, 50000, 100000, 1000, 100, 0.21},
      {"BH/B0 above 1: the 1.0 column", false, true, 50000, 100000, 1000, 1500, 0.34},
      {"within 0.0001 of a row: that row alone", false, true, 50005, 100000, 1000, 1000, 0.34},
      {"0.0002 above a row: interpolated", false, true, 50020, 100000, 1000, 1000, 0.34024},
      {"row 0.8, column 1.0: the doubtful 0.79 as given", false, true, 80000, 100000, 1000, 1000, 0.79},
      {"width variation wins over the cantilever", true, true, 50000, 100000, 1000, 1000, 0.34},
  };
  for (const ModeShapeCase& c : cases) {
    SetTallOptions(c.tall, c.varyingWidth);
    EXPECT_NEAR(ModeShapeFactor(c.zMm, c.heightMm, c.baseWidthMm, c.topWidthMm), c.expected, 1e-10) << c.what;
  }
}

TEST(AlongWindFactorTest, ShortPeriodsGiveOneAndWriteNothing) {
  windtest::SetDampingPercent(5);
  windtest::LogCapture log;
  EXPECT_EQ(AlongWindFactor(0.5, 0.25, 30000, 60000, 30000, 0, 0, 2), 1);
  EXPECT_EQ(AlongWindFactor(0.5, 0.1, 30000, 60000, 30000, 0, 0, 2), 1);
  EXPECT_EQ(log.Text(), "");
}

TEST(AlongWindFactorTest, FactorOfABuildingAndItsLogLine) {
  SetTallOptions(false, false);
  windtest::SetDampingPercent(5);
  windtest::LogCapture log;
  // ν = 0.494 (band 2, B, 60 m); ξ = sqrt(1 + π 800 / (6 x 0.05 x 801^(4/3))) = 1.45814334168;
  // φz = tan(π/4 x 0.5^0.7) = 0.52502841997; μz = 3^0.32 = 1.42127724035.
  EXPECT_NEAR(PulsationAmplification(0.5, 1.5, 2), 1.458143341675373, 1e-12);
  EXPECT_NEAR(AlongWindFactor(0.5, 1.5, 30000, 60000, 30000, 0, 0, 2), 1.2660916086459186, 1e-12);
  // "βz" in the Chinese code page is A6 C2 followed by "z", padded to 16 characters.
  EXPECT_EQ(log.Text(), "    \xA6\xC2z              1.26609\r\n");
}

TEST(AlongWindFactorTest, AmplificationWithoutDampingPeriodOrPressureIsZeroWithAWarning) {
  struct Case {
    const char* what;
    float dampingPercent;
    double w0, period;
  } cases[] = {
      {"no damping", 0, 0.5, 1.5},
      {"negative damping", -1, 0.5, 1.5},
      {"no basic pressure", 5, 0, 1.5},
      {"no period", 5, 0.5, 0},
  };
  for (const Case& c : cases) {
    kvqtest::LogRecorder recorder;
    windtest::SetDampingPercent(c.dampingPercent);
    EXPECT_EQ(PulsationAmplification(c.w0, c.period, 2), 0) << c.what;
    EXPECT_EQ(recorder.warnings.size(), 1u) << c.what;
  }
  kvqtest::LogRecorder recorder;
  windtest::SetDampingPercent(0);
  SetTallOptions(false, false);
  EXPECT_EQ(AlongWindFactor(0.5, 1.5, 30000, 60000, 30000, 0, 0, 2), 1);
  EXPECT_EQ(recorder.warnings.size(), 1u);
}

// Reading the two options costs a file read per term, so the terms that read them are swept over
// heights, the amplification over periods and damping, and the whole factor over their corners.
TEST(AlongWindFactorTest, NoNanOrInfinityOverCategoriesHeightsPeriodsAndDamping) {
  for (int category = 1; category <= 4; ++category) {
    for (int percent = 0; percent <= 10; ++percent) {  // damping 0 to 0.1
      windtest::SetDampingPercent(static_cast<float>(percent));
      for (int t = 0; t <= 100; ++t) {  // 0 to 10 s
        const double xi = PulsationAmplification(0.5, t * 0.1, category);
        ASSERT_TRUE(std::isfinite(xi) && xi >= 0) << category << " " << percent << " " << t;
      }
    }
  }
  for (int option = 0; option < 3; ++option) {
    SetTallOptions(option == 1, option == 2);
    for (int category = 1; category <= 4; ++category) {
      for (int h = 0; h <= 6; ++h) {
        const double height = h * 100000.0;  // 0 to 600 m
        const double nu = PulsationFactor(height, 30000, 30000, 15000, category);
        ASSERT_TRUE(std::isfinite(nu)) << option << " " << category << " " << height;
        for (double z : {0.0, height / 2, height}) {
          const double phi = ModeShapeFactor(z, height, 30000, 15000);
          ASSERT_TRUE(std::isfinite(phi)) << option << " " << height << " " << z;
        }
      }
      for (float percent : {0.0f, 10.0f}) {
        windtest::SetDampingPercent(percent);
        for (double height : {0.0, 600000.0}) {
          for (double period : {0.0, 0.3, 10.0}) {
            for (double z : {0.0, height}) {
              const double beta = AlongWindFactor(0.5, period, z, height, 30000, 30000, 15000, category);
              ASSERT_TRUE(std::isfinite(beta)) << option << " " << percent << " " << category << " " << height
                                               << " " << period << " " << z;
            }
          }
        }
      }
    }
  }
}

}  // namespace
