// The terms of the 2012 along-wind factor and the mode shapes: their values, bounds and log lines.
#include "WindFactorFixture.h"

namespace {

using namespace kvq::wind;
using windtest::LogLines;

TEST(AlongWindTerms2012Test, TurbulenceIntensityIsLoggedOncePerCall) {
  windtest::LogCapture log;
  for (int category : {1, 2, 3, 4, 7}) TurbulenceIntensity10(category);
  EXPECT_EQ(log.Text(), LogLines({{L"I10", L"0.12"}, {L"I10", L"0.14"}, {L"I10", L"0.23"}, {L"I10", L"0.39"},
                                  {L"I10", L"0.12"}}));
}

TEST(AlongWindTerms2012Test, CorrelationCoefficients) {
  windtest::LogCapture log;
  EXPECT_EQ(CorrelationX(0), 0);
  EXPECT_EQ(CorrelationZ(-5), 0);
  // 10 sqrt(20 + 50 e^-0.4 - 50) / 20 and 10 sqrt(100 + 60 e^(-5/3) - 60) / 100.
  EXPECT_NEAR(CorrelationX(20), 0.9375503055545827, 1e-12);
  EXPECT_NEAR(CorrelationZ(100), 0.7164672788777845, 1e-12);
  // "ρ" is A6 D1 in the Chinese code page.
  EXPECT_EQ(log.Text(), "    \xA6\xD1x              0.93755\r\n    \xA6\xD1z              0.716467\r\n");
}

TEST(AlongWindTerms2012Test, ResonanceFactorAndItsLowerBoundOnX1) {
  {
    windtest::LogCapture log;
    // 900 / (10² x 1.0 x 0.5) = 18 is raised to 25: R = sqrt(π 25 / (26^(4/3) x 6 x 0.05)).
    EXPECT_NEAR(ResonanceFactor(10, 0.05, 0.5, 2), 1.8436087098561609, 1e-12);
    EXPECT_EQ(log.Text(), LogLines({{L"kw", L"1"}, {L"x1", L"5"}, {L"R", L"1.84361"}}));
  }
  // 900 / (1 x 1.28 x 0.5) = 1406.25, x1 = 37.5.
  EXPECT_NEAR(ResonanceFactor(1, 0.02, 0.5, 1), 1.5279228039476527, 1e-12);
}

TEST(AlongWindTerms2012Test, BuildingModeShapesClampTheirHeightAndMode) {
  struct Case {
    const char* what;
    double z, height;
    int mode;
    double expected;
  } cases[] = {
      {"z/H 0.05: the 0.1 row", 5, 100, 1, 0.02},
      {"z/H 1.2: the 1.0 row", 120, 100, 2, 1.00},
      {"mode 7 is mode 4", 50, 100, 7, 0.68},
      {"mode 0 is mode 1", 50, 100, 0, 0.38},
      {"z/H 0.55, mode 3: between the 0.5 and 0.6 rows", 55, 100, 3, -0.26},
      {"no height: the 1.0 row", 5, 0, 3, 1.00},
  };
  for (const Case& c : cases) EXPECT_NEAR(ModeShapeG03(c.z, c.height, c.mode), c.expected, 1e-12) << c.what;
  windtest::LogCapture log;
  ModeShapeG03(5, 100, 1);
  // "φ(z)(表G.0.3)": φ is A6 D5, 表 is B1 ED; 12 characters padded to 16.
  EXPECT_EQ(log.Text(), "    \xA6\xD5(z)(\xB1\xEDG.0.3)    0.02\r\n");
}

TEST(AlongWindTerms2012Test, CantileverModeShape) {
  windtest::LogCapture log;
  EXPECT_NEAR(CantileverModeShape(50, 100), 1.0625 / 3, 1e-15);
  EXPECT_EQ(CantileverModeShape(100, 100), 1);
  EXPECT_EQ(CantileverModeShape(10, 0), 1);
  EXPECT_EQ(log.Text(), LogLines({{L"φ(z)", L"0.354167"}, {L"φ(z)", L"1"}, {L"φ(z)", L"1"}}));
}

TEST(AlongWindTerms2012Test, ZeroOrNegativeInputsGiveZeroAndAWarning) {
  struct Case {
    const char* what;
    double period, damping, w0;
  } cases[] = {{"no period", 0, 0.05, 0.5}, {"no damping", 1, 0, 0.5}, {"negative w0", 1, 0.05, -0.5}};
  for (const Case& c : cases) {
    kvqtest::LogRecorder recorder;
    windtest::LogCapture log;
    EXPECT_EQ(ResonanceFactor(c.period, c.damping, c.w0, 2), 0) << c.what;
    EXPECT_EQ(recorder.warnings.size(), 1u) << c.what;
    EXPECT_EQ(log.Text(), "") << c.what;
  }
}

}  // namespace
