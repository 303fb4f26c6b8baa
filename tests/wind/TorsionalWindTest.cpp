// The torsional load of rectangular sections: its depth-ratio range, the three branches of the
// torsion spectrum, the log lines in their order, and the guards against degenerate inputs.
#include "WindFactorFixture.h"

namespace {

using namespace kvq::wind;
using windtest::LogLines;

// B = 10 m, D = 40 m, H = z = 10 m in category B with w0 = 0.25: μH = 1, vH = sqrt(1600 x 0.25) =
// 20 m/s and sqrt(BD) = 20 m, so that the reduced velocity UT equals the period TT1.
double Torsion(double period) { return TorsionalWindLoad(period, 0.25, 0.05, 2, 10, 40, 10, 10); }

TEST(TorsionalWindTest, OutsideTheDepthRatioRangeTheLoadIsZeroAndNothingIsWritten) {
  kvqtest::LogRecorder recorder;
  windtest::LogCapture log;
  EXPECT_EQ(TorsionalWindLoad(5, 0.25, 0.05, 2, 20, 20, 10, 10), 0);   // D/B = 1.0
  EXPECT_EQ(TorsionalWindLoad(5, 0.25, 0.05, 2, 10, 13.9, 10, 10), 0); // 1.39
  EXPECT_EQ(TorsionalWindLoad(5, 0.25, 0.05, 2, 10, 52, 10, 10), 0);   // 5.2
  EXPECT_EQ(log.Text(), "");
  EXPECT_TRUE(recorder.warnings.empty());
  EXPECT_GT(TorsionalWindLoad(5, 0.25, 0.05, 2, 10, 51, 10, 10), 0);   // 5.1 computes
}

TEST(TorsionalWindTest, BetweenTheTwoFitsTheSpectrumIsInterpolatedLogarithmically) {
  windtest::LogCapture log;
  // δ = 4: F(4.5, J1, b1) = 0.252244, F(6, J2, b2) = 0.274987; at UT = 5:
  // FT = F45 e^(3.5 ln(F6/F45) ln(5/4.5)) = 0.260403. r² = 141.667, KT = 1700 x 0.05 / r² = 0.6,
  // RT = 0.6 sqrt(π FT / 0.2) = 1.21348, CT' = (0.0066 + 0.015 x 16)^0.78 = 0.335548,
  // wTk = 4.5 x 0.25 x 1 x CT' x 1 x sqrt(1 + RT²).
  EXPECT_NEAR(Torsion(5), 0.5935799190696666, 1e-12);
  EXPECT_EQ(log.Text(), LogLines({{L"r(回转半径)", L"11.9024"},
                                  {L"KT", L"0.6"},
                                  {L"FT", L"0.260403"},
                                  {L"RT", L"1.21348"},
                                  {L"μH", L"1"},
                                  {L"CT'", L"0.335548"},
                                  {L"wTk(kN/m2)", L"0.59358"}}));
  // "r(回转半径)" in the Chinese code page, 7 characters padded to 16.
  EXPECT_TRUE(log.Text().starts_with("    r(\xBB\xD8\xD7\xAA\xB0\xEB\xBE\xB6)         11.9024\r\n"));
}

TEST(TorsionalWindTest, TheFitsMeetTheirEndsAtUt45AndUt6) {
  windtest::LogCapture log;
  Torsion(4.5);
  Torsion(6);
  const std::string text = log.Text();
  EXPECT_NE(text.find(LogLines({{L"FT", L"0.252244"}})), std::string::npos);
  EXPECT_NE(text.find(LogLines({{L"FT", L"0.274987"}})), std::string::npos);
}

TEST(TorsionalWindTest, TorsionCoefficient) {
  EXPECT_NEAR(TorsionalCoefCT(10, 40), 0.3355479550106524, 1e-12);
  kvqtest::LogRecorder recorder;
  EXPECT_EQ(TorsionalCoefCT(0, 40), 0);
  EXPECT_EQ(recorder.warnings.size(), 1u);
}

TEST(TorsionalWindTest, ZeroOrNegativeInputsGiveZeroAndAWarning) {
  struct Case {
    const char* what;
    double period, w0, damping, width, depth, z;
  } cases[] = {
      {"no width", 5, 0.25, 0.05, 0, 40, 10},     {"negative depth", 5, 0.25, 0.05, 10, -40, 10},
      {"no period", 0, 0.25, 0.05, 10, 40, 10},   {"no w0", 5, 0, 0.05, 10, 40, 10},
      {"no damping", 5, 0.25, 0, 10, 40, 10},     {"at the base", 5, 0.25, 0.05, 10, 40, 0},
  };
  for (const Case& c : cases) {
    kvqtest::LogRecorder recorder;
    windtest::LogCapture log;
    EXPECT_EQ(TorsionalWindLoad(c.period, c.w0, c.damping, 2, c.width, c.depth, c.z, 10), 0) << c.what;
    EXPECT_EQ(recorder.warnings.size(), 1u) << c.what;
    EXPECT_EQ(log.Text(), "") << c.what;
  }
}

}  // namespace
