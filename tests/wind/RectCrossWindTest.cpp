// The cross-wind load of rectangular sections: the corner corrections, γCM and CL', the resonance
// factor with its protection beyond the aspect-ratio limit, the log lines in their order, and the
// guards against degenerate inputs.
#include "WindFactorFixture.h"

#include "host/CommandFunc.h"

#include <algorithm>

namespace {

using namespace kvq::wind;
using windtest::LogLines;

TEST(RectCrossWindTest, CornerCorrectionOfTheForceCoefficient) {
  struct Case {
    const char* what;
    int mode;
    double ratio, expected;
  } cases[] = {
      {"square corners", 0, 0.1, 1},
      {"an unknown corner mode", 3, 0.1, 1},
      {"cut corners, 10 %", 1, 0.1, 0.7426797181058933},
      {"cut corners below 5 % take 5 %", 1, 0.01, 0.717934221912518},
      {"recessed corners, 10 %", 2, 0.1, 0.5125209078537729},
      {"recessed corners above 20 % take 20 %", 2, 0.5, 0.5537964136411766},
  };
  for (const Case& c : cases) EXPECT_NEAR(CornerCorrectionCM(c.mode, c.ratio), c.expected, 1e-12) << c.what;
}

TEST(RectCrossWindTest, CornerCorrectionOfTheSpectrumFromTheCodeTable) {
  struct Case {
    const char* what;
    int category, mode;
    double ratio, frequency, expected;
  } cases[] = {
      {"square corners", 2, 0, 0.1, 0.15, 1},
      {"cut, B, 5 %, 0.100", 2, 1, 0.05, 0.1, 0.183},
      {"cut, D, 20 %, 0.250", 4, 1, 0.2, 0.25, 0.790},
      {"recessed, B, 10 %, 0.150", 2, 2, 0.1, 0.15, 0.450},
      {"recessed, D, 20 %, 0.175", 4, 2, 0.2, 0.175, 0.527},
      {"A as B", 1, 1, 0.05, 0.1, 0.183},
      {"C midway between B and D", 3, 1, 0.05, 0.1, (0.183 + 0.368) / 2},
      {"frequency and ratio beyond the table are clamped", 2, 1, 0.5, 0.05, 0.106},
      // Row 5 %: 0.905 .. 1.2 halfway = 1.0525; row 10 %: 0.349 .. 0.568 halfway = 0.4585.
      {"bilinear between rows and columns", 2, 1, 0.075, 0.1375, 0.7555},
  };
  for (const Case& c : cases)
    EXPECT_NEAR(CornerCorrectionCR(c.category, c.mode, c.ratio, c.frequency), c.expected, 1e-12) << c.what;
}

TEST(RectCrossWindTest, GammaAndForceCoefficient) {
  // 0.211 - 0.019 x 1.5^-2.54; CL' = (2 + 2 x 0.15) x Cm(cut, 10 %) x γCM.
  EXPECT_NEAR(GammaCM(2, 20, 30), 0.20421606304964604, 1e-12);
  EXPECT_NEAR(GammaCM(7, 0, 30), 0.236 - 0.019, 1e-15);
  EXPECT_NEAR(CrossWindCoefCL(2, 20, 30, 0.1, 1), 0.3488343947183348, 1e-12);
  kvqtest::LogRecorder recorder;
  EXPECT_EQ(GammaCM(2, 20, 0), 0);
  EXPECT_EQ(recorder.warnings.size(), 1u);
}

TEST(RectCrossWindTest, LoadWithItsLogLinesInOrder) {
  windtest::LogCapture log;
  // Hand computation: vH = sqrt(1600 x 12^0.30 x 0.5) = 41.0603, TL1* = 0.837965, fL1* = 0.121772,
  // Csm (cut, B, 10 %) = 0.312977, HR = 4.89898, fp, SP, β, γ = 1.88521 from the spectrum fit.
  EXPECT_NEAR(CrossWindResonance(2, 4, 0.5, 0.05, 1, 20, 30, 60, 120, 0.1), 1.1551555076271616, 1e-12);
  EXPECT_NEAR(RectCrossWindLoad(2, 4, 0.5, 0.05, 20, 30, 60, 120, 0.1, 1), 1.140409586433239, 1e-12);
  const std::string resonance = LogLines({{L"γCM", L"0.204216"},
                                          {L"Cm", L"0.74268"},
                                          {L"vH", L"41.0603"},
                                          {L"TL1*", L"0.837965"},
                                          {L"fL1*", L"0.121772"},
                                          {L"ζa1", L"0.00652148"},
                                          {L"KL", L"1.13062"},
                                          {L"SFL", L"0.0100102"},
                                          {L"RL", L"1.15516"}});
  EXPECT_EQ(log.Text(), resonance + LogLines({{L"Cm", L"0.74268"}, {L"γCM", L"0.204216"}, {L"CL'", L"0.348834"}}) +
                            resonance + LogLines({{L"wlk(kN/m2)", L"1.14041"}}));
  // "γCM" and "ζa1" in the Chinese code page.
  EXPECT_NE(log.Text().find("    \xA6\xC3" "CM             0.204216\r\n"), std::string::npos);
  EXPECT_NE(log.Text().find("    \xA6\xC6" "a1             0.00652148\r\n"), std::string::npos);
}

TEST(RectCrossWindTest, BeyondTheAspectRatioLimitANegativeExponentIsProtectedOnce) {
  const std::wstring message = L"标高60m位置高宽比超出规范限值8,可能导致横风向风振计算结果异常,进行保护";
  {
    // HR = 120 / 10 = 12: γ = -9.39 is set to 0.
    kvqtest::LogRecorder recorder;
    kvqhost::ClearCommandLine();
    EXPECT_NEAR(CrossWindResonance(3, 4, 0.5, 0.05, 0, 10, 10, 60, 120, 0), 1.1441692166565762, 1e-12);
    EXPECT_EQ(recorder.warnings, std::vector<std::wstring>{message});
    const auto& lines = kvqhost::CommandLineLines();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), message), 1);
  }
  {
    // HR = 180 / 20 = 9: γ = 2.05 is positive for every category at this ratio; nothing to protect.
    kvqtest::LogRecorder recorder;
    EXPECT_NEAR(CrossWindResonance(3, 4, 0.5, 0.05, 0, 20, 20, 90, 180, 0), 1.828570874270153, 1e-12);
    EXPECT_TRUE(recorder.warnings.empty());
  }
}

TEST(RectCrossWindTest, ZeroOrNegativeInputsGiveZeroAndAWarning) {
  struct Case {
    const char* what;
    int category;
    double period, w0, damping, width, depth;
  } cases[] = {
      {"no period", 2, 0, 0.5, 0.05, 20, 30},      {"no w0", 2, 4, 0, 0.05, 20, 30},
      {"no damping", 2, 4, 0.5, 0, 20, 30},        {"no width", 2, 4, 0.5, 0.05, 0, 30},
      {"negative depth", 2, 4, 0.5, 0.05, 20, -30},
  };
  for (const Case& c : cases) {
    kvqtest::LogRecorder recorder;
    windtest::LogCapture log;
    EXPECT_EQ(CrossWindResonance(c.category, c.period, c.w0, c.damping, 0, c.width, c.depth, 60, 120, 0), 0)
        << c.what;
    EXPECT_EQ(RectCrossWindLoad(c.category, c.period, c.w0, c.damping, c.width, c.depth, 60, 120, 0, 0), 0) << c.what;
    EXPECT_EQ(recorder.warnings.size(), 2u) << c.what;
    EXPECT_EQ(log.Text(), "") << c.what;
  }
  // A category far outside A … D enters the spectrum fit as its number and drives fp below 0.
  kvqtest::LogRecorder recorder;
  EXPECT_EQ(CrossWindResonance(25, 4, 0.5, 0.05, 0, 20, 30, 5, 10, 0), 0);
  EXPECT_EQ(recorder.warnings.size(), 1u);
}

}  // namespace
