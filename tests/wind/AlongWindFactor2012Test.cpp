// The along-wind vibration factor of the 2012 edition for buildings and towers, with the
// background factor: the values and log lines of hand-computed cases, the bounds on z/H, H and B,
// and no wind.
#include "WindFactorFixture.h"

namespace {

using namespace kvq::wind;
using windtest::LogLines;

// T 1.5 s, w0 0.55, category B, ζ 0.05, z = H = 100 m, B = 30 m: kw 1, x1² = 900 / (2.25 x 0.55),
// R = 1.07812; μz = 10^0.3 = 1.99526; ρx(30) = 0.909248, ρz(100) = 0.716467; φ = tan(π/4) = 1;
// Bz = 0.670 x 100^0.187 x ρx ρz / μz = 0.517551; βz = 1 + 5 x 0.14 x Bz x sqrt(1 + R²).
TEST(AlongWindFactor2012Test, BuildingFactorWithItsLogLinesInOrder) {
  windtest::LogCapture log;
  EXPECT_NEAR(BuildingAlongWindFactor2012(1.5, 0.55, 2, 0.05, 100, 100, 30), 1.5327378710633919, 1e-4);
  EXPECT_EQ(log.Text(), LogLines({{L"kw", L"1"},
                                  {L"x1", L"26.968"},
                                  {L"R", L"1.07812"},
                                  {L"φ(z)(弯剪公式)", L"1"},
                                  {L"ρx", L"0.909248"},
                                  {L"ρz", L"0.716467"},
                                  {L"Bz", L"0.517551"},
                                  {L"βz", L"1.53274"}}));
}

TEST(AlongWindFactor2012Test, TowerFactorUsesTheCantileverShapeAndTheTowerFit) {
  windtest::LogCapture log;
  // Same case: φ = 1 at the top, Bz = 0.910 x 100^0.218 x ρx ρz / μz = 0.810812.
  EXPECT_NEAR(TowerAlongWindFactor2012(1.5, 0.55, 2, 0.05, 100, 100, 30), 1.8346034208582713, 1e-9);
  EXPECT_EQ(log.Text(), LogLines({{L"kw", L"1"},
                                  {L"x1", L"26.968"},
                                  {L"R", L"1.07812"},
                                  {L"φ(z)", L"1"},
                                  {L"ρx", L"0.909248"},
                                  {L"ρz", L"0.716467"},
                                  {L"θB", L"1"},
                                  {L"θV", L"1"},
                                  {L"Bz", L"0.810812"},
                                  {L"βz", L"1.8346"}}));
}

TEST(AlongWindFactor2012Test, CategoryALogsItsTurbulenceIntensity) {
  // T 2 s, w0 0.45, A, ζ 0.04, z = 60 m of H = 120 m, B = 40 m: x1² = 900 / (4 x 1.28 x 0.45),
  // μz = 1.284 x 6^0.24; building φ = tan(π/4 x 0.5^0.7), tower φ = (6/4 - 4/8 + 1/16) / 3.
  struct Case {
    const char* what;
    bool tower;
    double beta;
    const wchar_t *phiName, *phi, *bz, *printedBeta;
  } const cases[] = {
      {"building", false, 1.3205576717651999, L"φ(z)(弯剪公式)", L"0.525028", L"0.320165", L"1.32056"},
      {"tower", true, 1.3390504657380378, L"φ(z)", L"0.354167", L"0.338636", L"1.33905"},
  };
  for (const Case& c : cases) {
    windtest::LogCapture log;
    const double beta = c.tower ? TowerAlongWindFactor2012(2, 0.45, 1, 0.04, 60, 120, 40)
                                : BuildingAlongWindFactor2012(2, 0.45, 1, 0.04, 60, 120, 40);
    EXPECT_NEAR(beta, c.beta, 1e-9) << c.what;
    const std::string text = log.Text();
    const std::string tail = LogLines({{L"Bz", c.bz}, {L"I10", L"0.12"}, {L"βz", c.printedBeta}});
    EXPECT_NE(text.find(LogLines({{c.phiName, c.phi}})), std::string::npos) << c.what;
    ASSERT_GE(text.size(), tail.size()) << c.what;
    EXPECT_EQ(text.substr(text.size() - tail.size()), tail) << c.what;
  }
}

TEST(AlongWindFactor2012Test, NoWindGivesOneWithoutLogLines) {
  windtest::LogCapture log;
  EXPECT_EQ(BuildingAlongWindFactor2012(1.5, 0, 2, 0.05, 50, 100, 30), 1);
  EXPECT_EQ(TowerAlongWindFactor2012(1.5, 1e-6, 2, 0.05, 50, 100, 30), 1);
  EXPECT_EQ(log.Text(), "");
}

TEST(AlongWindFactor2012Test, BackgroundFactorBounds) {
  const double mu = 2;
  // 0.670 x 100^0.187 x ρx(30) x ρz(100) x tan(π/4) / 2 at the top.
  const double top = 0.670 * std::pow(100, 0.187) * CorrelationX(30) * CorrelationZ(100) * std::tan(0.7853981634) / mu;
  struct Case {
    const char* what;
    int category;
    double z, height, width, expected;
  } const cases[] = {
      {"at the top", 2, 100, 100, 30, top},
      {"above the top: z/H is held at 1 (no infinite or negative mode shape)", 2, 300, 100, 30, top},
      {"below the base: z/H is held at 0", 2, -10, 100, 30, 0},
      {"a structure without height", 2, 50, 0, 30, 0},
      // B: H 400 m is limited to 350 m for k H^a1 and ρz; B 1000 m to 2 H = 800 m.
      {"height and width limits", 2, 400, 400, 1000,
       0.670 * std::pow(350, 0.187) * CorrelationX(800) * CorrelationZ(350) * std::tan(0.7853981634) / mu},
      // D: limit 550 m; z/H = 0.5.
      {"category D at mid-height", 4, 300, 600, 60,
       0.112 * std::pow(550, 0.346) * CorrelationX(60) * CorrelationZ(550) * std::tan(0.7853981634 * std::pow(0.5, 0.7)) /
           mu},
  };
  for (const Case& c : cases)
    EXPECT_NEAR(BuildingBackgroundFactor(c.category, mu, c.z, c.height, c.width), c.expected, 1e-12) << c.what;
  // The tower's shape at z/H above 1 is held at 1 too.
  EXPECT_NEAR(TowerBackgroundFactor(2, mu, 250, 100, 30), TowerBackgroundFactor(2, mu, 100, 100, 30), 1e-15);
  // A height factor of 0 gives no background factor (and a warning), never an infinity.
  kvqtest::LogRecorder recorder;
  EXPECT_EQ(BuildingBackgroundFactor(2, 0, 50, 100, 30), 0);
  EXPECT_EQ(recorder.warnings.size(), 1u);
}

TEST(AlongWindFactor2012Test, CornerSpectrumFactorReadsTheTable) {
  struct Case {
    const char* what;
    int category, corner;
    double ratio, frequency, expected;
  } const cases[] = {
      {"no corner treatment", 2, 0, 0.1, 0.15, 1},
      {"a ratio below 5 % reads the 5 % row", 2, 1, 0.03, 0.15, 1.2},
      {"a ratio above 20 % reads the 20 % row", 2, 1, 0.3, 0.15, 0.953},
      {"f* above 0.250 reads the 0.250 column", 2, 1, 0.1, 0.26, 0.653},
      {"f* below 0.100 reads the 0.100 column", 2, 1, 0.1, 0.05, 0.070},
      // Rows 5 % and 10 % halfway, columns 0.125 and 0.150 halfway.
      {"category C is the mean of B and D", 3, 1, 0.075, 0.1375,
       ((0.905 + 1.2 + 0.349 + 0.568) / 4 + (0.749 + 0.922 + 0.504 + 0.659) / 4) / 2},
      {"category A reads the B rows", 1, 2, 0.2, 0.175, 0.451},
      {"recessed corners, D, 10 % row", 4, 2, 0.1, 0.1, 0.091},
      // 0.08 % of the way from the 5 % row: the end column keeps the row, an inner column blends.
      {"end column, barely past a row", 2, 1, 0.05004, 0.09, 0.183},
      {"first inner abscissa, barely past a row", 2, 1, 0.05004, 0.1, 0.183 + 0.0008 * (0.070 - 0.183)},
      {"end column, past the 0.1 % step", 2, 1, 0.0501, 0.26, 1.1 + 0.002 * (0.653 - 1.1)},
  };
  for (const Case& c : cases) EXPECT_NEAR(CornerSpectrumFactor(c.category, c.corner, c.ratio, c.frequency), c.expected, 1e-9) << c.what;

  windtest::LogCapture log;
  CornerSpectrumFactor(2, 1, 0.1, 0.05);
  CornerSpectrumFactor(2, 0, 0.1, 0.05);
  CornerCorrectionCM(0, 0.1);
  EXPECT_EQ(log.Text(), LogLines({{L"Csm", L"0.07"}})) << "no corner treatment writes no lines";
}

}  // namespace
