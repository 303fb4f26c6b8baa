// The cross-wind load of circular sections: the critical speed, the onset height of the critical
// speed and its coefficient λ, the log lines, and the guards against degenerate inputs.
#include "WindFactorFixture.h"

namespace {

using namespace kvq::wind;
using windtest::LogLines;

TEST(CircularCrossWindTest, LoadOfTheFirstModeWithItsLogLines) {
  windtest::LogCapture log;
  // vcr = 10 / (0.2 x 2) = 25; vH = sqrt(1600 x 10^0.30 x 0.5) = 39.95; H1/H = (25 / 47.94)^(1/0.15)
  // = 0.013, λ = 1.56; φ(0.8) = 0.74: wLk = 1.56 x 625 x 0.74 / (12800 x 0.02).
  EXPECT_DOUBLE_EQ(CircularCrossWindLoad(0.5, 2, 0.02, 2, 10, 80, 100, 1), 2.818359375);
  EXPECT_EQ(log.Text(), LogLines({{L"vcr", L"25"}, {L"φ(z)(表G.0.3)", L"0.74"}, {L"λ1", L"1.56"},
                                  {L"wLk", L"2.81836"}}));
}

TEST(CircularCrossWindTest, HigherModesTakeTheSecondRowOfLambda) {
  // vcr = 41.667; H1/H = 0.39242 between 0.3 (0.45) and 0.4 (0.19): λ = 0.20971; φ(0.55) = 0.415
  // (the first mode's shape, as for every mode).
  EXPECT_NEAR(CircularCrossWindLoad(0.5, 1.2, 0.02, 2, 10, 55, 100, 2), 0.5902086264595708, 1e-12);
  EXPECT_NEAR(CircularCrossWindLoad(0.5, 1.2, 0.02, 2, 10, 55, 100, 3), 0.5902086264595708, 1e-12);
}

TEST(CircularCrossWindTest, ZeroOrNegativeInputsGiveZeroAndAWarning) {
  struct Case {
    const char* what;
    double w0, period, damping, diameter;
  } cases[] = {{"no w0", 0, 2, 0.02, 10},
               {"no period", 0.5, 0, 0.02, 10},
               {"no damping", 0.5, 2, 0, 10},
               {"negative diameter", 0.5, 2, 0.02, -1}};
  for (const Case& c : cases) {
    kvqtest::LogRecorder recorder;
    EXPECT_EQ(CircularCrossWindLoad(c.w0, c.period, c.damping, 2, c.diameter, 80, 100, 1), 0) << c.what;
    EXPECT_EQ(recorder.warnings.size(), 1u) << c.what;
  }
}

}  // namespace
