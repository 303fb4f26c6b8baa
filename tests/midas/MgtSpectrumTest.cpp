// The .mgt seismic spectrum: the design curve's points in single precision, the *SFUNCTION and
// *SPLDCASE sections, and the texts of the parameter codes. Every value below was worked out by
// hand from the spectrum formula: γ = 0.9, η1 = 0.02, η2 = 1 at 5 % damping.
#include "LogRecorder.h"
#include "MgtCheck.h"
#include "MgtReader.h"
#include "MgtSectionText.h"
#include "building/Parameters.h"
#include "export/common/ExportText.h"
#include "export/midas/MgtSections.h"
#include "export/midas/MgtSpectrum.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

using kvq::midas::DesignSpectrumPoints;
using kvq::midas::SpectrumCode;
using kvq::midas::SpectrumInput;
using kvq::midas::SpectrumPoints;

// The points as the file prints them, one "period,value" text each.
std::vector<std::string> PointTexts(const SpectrumPoints& points) {
  std::vector<std::string> texts;
  for (std::size_t i = 0; i < points.periods.size(); ++i) {
    char text[64];
    std::snprintf(text, sizeof text, "%.6f,%.13f", static_cast<double>(points.periods[i]),
                  static_cast<double>(points.values[i]));
    texts.emplace_back(text);
  }
  return texts;
}

// Where a printed point stands in the curve, -1 when it is not there.
int IndexOf(const std::vector<std::string>& texts, const std::string& point) {
  for (std::size_t i = 0; i < texts.size(); ++i)
    if (texts[i] == point) return static_cast<int>(i);
  return -1;
}

TEST(MgtSpectrumCurve, PointsOnAndOffTheGridForBothCodes) {
  struct Case {
    const char* what;
    SpectrumCode code;
    float tg, damping, alphaMax;
    std::size_t count;
    // Points that follow one another in the curve, as printed.
    std::vector<std::string> run;
    std::string last;
  };
  const SpectrumCode national = SpectrumCode::kNational, shanghai = SpectrumCode::kShanghai;
  const Case cases[] = {
      // 0.45 × 0.08 = 0.036 and 0.036 + 0.6 × 0.55 × 0.08 = 0.0624, as floats. Plateau 0.18 .. 0.30, Tg
      // at 0.35 off the grid, then (0.35 / 0.36)^0.9 × 0.08 = 0.0779972.
      {"national, Tg 0.35", national, 0.35f, 0.05f, 0.08f, 104,
       {"0.000000,0.0359999984503", "0.060000,0.0623999983072", "0.100000,0.0799999982119", "0.120000,0.0799999982119",
        "0.180000,0.0799999982119", "0.240000,0.0799999982119", "0.300000,0.0799999982119", "0.350000,0.0799999982119",
        "0.360000,0.0779971852899", "0.420000,0.0678932890296"},
       // 0.2^0.9 × 0.08 = 0.0187939 at 5 Tg = 1.75 s, less 0.02 × (6 − 1.75) × 0.08 = 0.0068 at 6 s.
       "6.000000,0.0119939036667"},
      {"national, Tg 0.35, decay end: 1.74 on the grid, then 1.75 = 5 Tg, then the line on 1.80", national, 0.35f,
       0.05f, 0.08f, 104,
       {"1.740000,0.0188910849392", "1.750000,0.0187939032912", "1.800000,0.0187139026821"},
       "6.000000,0.0119939036667"},
      // The float 0.24 lies just below the grid: the plateau stops at 0.18, Tg is added, the decay skips
      // its own 0.24 and ends on 1.14; 5 Tg (1.1999999) follows. 0.8^0.9 × 0.08 = 0.0654442.
      {"national, Tg 0.24", national, 0.24f, 0.05f, 0.08f, 102,
       {"0.180000,0.0799999982119", "0.240000,0.0799999982119", "0.300000,0.0654441639781"},
       "6.000000,0.0111139034852"},
      {"national, Tg 0.24, 5 Tg after 1.14", national, 0.24f, 0.05f, 0.08f, 102,
       {"1.140000,0.0196818411350", "1.200000,0.0187939032912"}, "6.000000,0.0111139034852"},
      // Tg 0.30 and 0.36 lie on the grid: each once, the decay begins one step later.
      {"national, Tg 0.30", national, 0.30f, 0.05f, 0.08f, 102,
       {"0.240000,0.0799999982119", "0.300000,0.0799999982119", "0.360000,0.0678932890296"},
       "6.000000,0.0115939034149"},
      // (0.36 / 0.42)^0.9 × 0.08 = 0.0696367.
      {"national, Tg 0.36", national, 0.36f, 0.05f, 0.08f, 102,
       {"0.300000,0.0799999982119", "0.360000,0.0799999982119", "0.420000,0.0696366503835"},
       "6.000000,0.0120739033446"},
      // αmax 0.16: 0.45 × 0.16 = 0.072; 0.072 + 0.6 × 0.55 × 0.16 = 0.1248.
      {"national, αmax 0.16", national, 0.45f, 0.05f, 0.16f, 104,
       {"0.000000,0.0719999969006", "0.060000,0.1247999966145", "0.100000,0.1599999964237"},
       "6.000000,0.0255878064781"},
      // (0.45 / 0.48)^0.9 × 0.16 = 0.150971.
      {"national, Tg 0.45", national, 0.45f, 0.05f, 0.16f, 104,
       {"0.420000,0.1599999964237", "0.450000,0.1599999964237", "0.480000,0.1509712040424"},
       "6.000000,0.0255878064781"},
      // The Shanghai line runs to 10 s: 0.0187939 − 0.02 × 8.25 × 0.08 = 0.0055939, alone on its line.
      {"Shanghai, Tg 0.35", shanghai, 0.35f, 0.05f, 0.08f, 171,
       {"0.300000,0.0799999982119", "0.350000,0.0799999982119", "0.360000,0.0779971852899"},
       "10.000000,0.0055939038284"},
      {"Shanghai, Tg 0.24", shanghai, 0.24f, 0.05f, 0.08f, 169,
       {"1.140000,0.0196818411350", "1.200000,0.0187939032912"}, "10.000000,0.0047139041126"},
      {"Shanghai, Tg 0.45", shanghai, 0.45f, 0.05f, 0.16f, 171, {"0.450000,0.1599999964237"},
       "10.000000,0.0127878077328"},
      // 5 Tg = 6.5 s beyond 6 s: no line, the curve ends at 6.5 with 0.2^0.9 × 0.08. (1.3 / 1.32)^0.9 × 0.08
      // = 0.0789083.
      {"national, Tg 1.3", national, 1.3f, 0.05f, 0.08f, 112,
       {"1.260000,0.0799999982119", "1.300000,0.0799999982119", "1.320000,0.0789082571864"},
       "6.500000,0.0187939032912"},
      // Damping 100 %: γ = 0.9 − 0.95 / 6.3 = 0.749206; η1 = 0.02 − 0.95 / 36 < 0 gives 0, η2 = 1 − 0.95 / 1.68
      // gives 0.55: 0.55 × 0.08 = 0.044, and a flat line at 0.2^γ × 0.044 = 0.0131759.
      {"national, damping 100 %", national, 0.35f, 1.0f, 0.08f, 104,
       {"0.000000,0.0359999984503", "0.060000,0.0408000014722", "0.100000,0.0439999997616"},
       "6.000000,0.0131758879870"},
      // Shanghai at 100 %: η1 = 0.02 × (1 − 0.95 / 2.46) = 0.0122764, γ = 0.9 − 0.95 / 5.5 = 0.727273.
      {"Shanghai, damping 100 %", shanghai, 0.35f, 1.0f, 0.08f, 171, {"0.480000,0.0349695719779"},
       "10.000000,0.0055468752980"},
  };
  for (const Case& c : cases) {
    SpectrumInput input;
    input.code = c.code;
    input.tg = c.tg;
    input.damping = c.damping;
    input.alphaMax = c.alphaMax;
    const std::vector<std::string> texts = PointTexts(DesignSpectrumPoints(input));
    EXPECT_EQ(texts.size(), c.count) << c.what;
    const int first = IndexOf(texts, c.run.front());
    ASSERT_GE(first, 0) << c.what << ": " << c.run.front();
    for (std::size_t i = 1; i < c.run.size(); ++i)
      EXPECT_EQ(texts.at(static_cast<std::size_t>(first) + i), c.run[i]) << c.what;
    EXPECT_EQ(texts.back(), c.last) << c.what;
  }
}

TEST(MgtSpectrumCurve, PeriodsRiseAndEachGridPeriodStandsOnce) {
  for (const float tg : {0.24f, 0.30f, 0.35f, 0.36f, 0.45f, 1.2f}) {
    SpectrumInput input;
    input.tg = tg;
    input.damping = 0.05f;
    input.alphaMax = 0.08f;
    const SpectrumPoints points = DesignSpectrumPoints(input);
    for (std::size_t i = 1; i < points.periods.size(); ++i)
      EXPECT_GT(points.periods[i] - points.periods[i - 1], 0.005f) << "Tg " << tg << " at " << points.periods[i];
  }
}

// Sets the analysis parameters of a spectrum and puts the seismic action back to none afterwards.
class MgtSpectrumFile : public ::testing::Test {
 protected:
  void SetUp() override {
    kvqSetPvel(604, 60402);
    kvqSetPvel(102, 10201);
    kvqSetPvel(301, 1);
    kvqSetPvel(302, 30204);
    kvqSetPvel(303, 30302);
    kvqSetPvel(310, 0.85f);
    kvqSetPvel(311, 5.0f);
    kvqSetPvel(312, 0.35f);
    kvqSetPvel(313, 0.08f);
    kvqSetPvel(325, 32502);
    kvqSetPvel(331, 0);
    kvqSetPvel(304, 0);
  }
  void TearDown() override {
    kvqSetPvel(604, 60401);
    kvqSetPvel(331, 0);
    kvqSetPvel(304, 0);
    kvqSetPvelTable(334, std::vector<float>{});
  }
  std::string Text() { return kvqtest::MgtSectionText(model, {&kvq::midas::WriteMgtSpectrum}); }
  static std::string Bytes(const wchar_t* text) { return kvq::exporter::EncodeExportText(text); }

  kvq::midas::MidasModel model;
};

const char kFunctionComments[] =
    "\r\n*SFUNCTION    ; Spectrum Function\r\n"
    "; FUNC=NAME, iTYPE, iMETHOD, SCALE/MAX, GRAV, DRATIO, DESC  ; line 1\r\n"
    ";   SPEC_CODE, [CODE_DATA]                                  ; line 2\r\n"
    ";      PERIOD1, VALUE1, PERIOD2, VALUE2, ...                ; from line 3\r\n"
    ";[CODE_DATA] : NSC, SFI, SC, EQ, TG                         ; CH2010\r\n"
    ";[CODE_DATA] : SFI, SC, EQ, TG                              ; CHSH2003\r\n";

const char kCaseComments[] =
    "\r\n*SPLDCASE    ; Spectrum Load Cases\r\n"
    "; TYPE, bADDSIGN, iSIGNTYPE\r\n"
    "; NAME=NAME, DIR, ANGLE, SCALE, PMFT, bDAMP, bECC, INTERP, DESC,       ; line 1\r\n"
    ";      COMTYPE, bADDSIGN, iSIGNTYPE, bMODE, bASA, iMAJ                 ; line 2\r\n"
    ";      FUNC1, FUNC2, FUNC3, ...                                        ; line 3\r\n"
    ";      bUSE1, dFACTOR1, bUSE2, dFACTOR2, ..., bUSEn, dFACTORn          ; line 4      (bMODE=YES)\r\n"
    ";      bCDR, [DR-DC]                                                   ; line 5      (bDAMP=YES)\r\n"
    ";      SMETHOD, bAUTO, ECC                                             ; line 6      (bECC=YES)\r\n"
    ";      STORY1, ECC1, STORY2, ECC2, ..., STORYn, ECCn                   ; from line 7 (bECC=YES)\r\n"
    "; [DR-DC] : iMDTYPE, DALL, iMODE1, DAMPING1, iMODE2, DAMPING2, ...     ; iMDTYPE=1\r\n"
    ";         : iMDTYPE, iCOEF, bMASSP, MASSC, bSTIFFP, STIFFC             ; iMDTYPE=2, iCOEF=1\r\n"
    ";         : iMDTYPE, iCOEF, iCALC, bMASSP, FP1, DR1, bSTIFFP, FP2, DR2 ; iMDTYPE=2, iCOEF=2\r\n";

TEST_F(MgtSpectrumFile, NationalCurveAndTheTwoHorizontalCases) {
  const std::string text = Text();
  const std::string head =
      kFunctionComments +
      Bytes(L"FUNC=China(GB50011-10), 1, 0, 1, 9.806, 0.050, \"Ch2010:分组=1, 烈度=8(0.20g), 场地=I1, 多遇地震, "
            L"Tg=0.35s, 阻尼=0.050\"\n"
            L"CH2010, 0, 0.20g, I1, FREQUENT, 0.35, 0.050\n") +
      "          0.000000,0.0359999984503,0.060000,0.0623999983072\r\n"
      "          0.100000,0.0799999982119,0.120000,0.0799999982119\r\n";
  EXPECT_EQ(text.substr(0, head.size()), head);
  // 104 points: 52 lines, the last with 5.94 and 6.0.
  const std::string cases = std::string("          5.940000,0.0120899034664,6.000000,0.0119939036667\r\n") +
                            kCaseComments +
                            "\r\n      NAME=EX, XY, 0, 1, 0.85, YES, NO, LOG,\r\n      CQC,NO,0,No,NO,0\r\n"
                            "      China(GB50011-10)\r\n      YES, 3\r\n"
                            "\r\n      NAME=EY, XY, 90, 1, 0.85, YES, NO, LOG,\r\n      CQC,NO,0,No,NO,0\r\n"
                            "      China(GB50011-10)\r\n      YES, 3\r\n";
  ASSERT_GE(text.size(), cases.size());
  EXPECT_EQ(text.substr(text.size() - cases.size()), cases);
  std::size_t lines = 0;
  for (std::size_t at = text.find("\r\n          "); at != std::string::npos; at = text.find("\r\n          ", at + 1))
    ++lines;
  EXPECT_EQ(lines, 52u);
}

TEST_F(MgtSpectrumFile, ShanghaiWithVerticalAndEccentricCasesListsTheStoriesTheFileHolds) {
  kvqSetPvel(102, 10203);
  kvqSetPvel(302, 30206);
  kvqSetPvel(303, 30306);
  kvqSetPvel(604, 60404);
  kvqSetPvel(325, 32501);
  kvqSetPvel(311, 4.0f);
  kvqSetPvel(304, 1);
  kvqSetPvel(305, 0.05f);
  kvqSetPvel(306, 0.1f);
  // The base, a level at 0.0 m that the story section leaves out, and two stories.
  model.storyLevels = {-1.5f, 0.0f, 3.0f, 6.0f};
  const std::string text = Text();
  EXPECT_NE(text.find(Bytes(L"FUNC=China Shanghai(DGJ08-9-2003), 1, 0, 1, 9.806, 0.040, \"ChSh2003: Zone=9(0.40g), "
                            L"场地=上海, 多遇地震, Tg=0.35s, 阻尼=0.040\"\nCHSH2003, 0.40g, 上海, FREQUENT, 0.35, 0.040\n")),
            std::string::npos);
  const std::string block = "      CQC,NO,0,No,NO,0\r\n      China Shanghai(DGJ08-9-2003)\r\n      NO, 1, 0.040\r\n";
  const std::string cases = std::string(kCaseComments) + "\r\n      NAME=EX, XY, 0, 1, 0.85, YES, NO, LOG,\r\n" + block +
                            "\r\n      NAME=EY, XY, 90, 1, 0.85, YES, NO, LOG,\r\n" + block +
                            "\r\n      NAME=EZ, Z, 0, 0.65, 0.85, YES, NO, LOG,\r\n" + block +
                            "\r\n      NAME=ECCX, XY, 0, 1, 0.85, YES, YES, LOG,\r\n" + block +
                            "\r\n      0, YES, 5\r\n      LEVEL3, 0.3,LEVEL2, 0.3\r\n"
                            "\r\n      NAME=ECCY, XY, 90, 1, 0.85, YES, YES, LOG,\r\n" + block +
                            "\r\n      0, YES, 10\r\n      LEVEL3, 0.3,LEVEL2, 0.3\r\n";
  ASSERT_GE(text.size(), cases.size());
  EXPECT_EQ(text.substr(text.size() - cases.size()), cases);
}

TEST_F(MgtSpectrumFile, TheCheckerFindsEveryFunctionAndStoryTheCasesName) {
  kvqSetPvel(604, 60403);
  kvqSetPvel(304, 1);
  kvqSetPvel(305, 0.05f);
  kvqSetPvel(306, 0.05f);
  for (const int code : {10201, 10203}) {
    kvqSetPvel(102, code);
    model.storyLevels = {-1.5f, 0.0f, 3.0f, 6.0f};
    const std::string text =
        kvqtest::MgtSectionText(model, {&kvq::midas::WriteMgtStories, &kvq::midas::WriteMgtSpectrum});
    EXPECT_NE(text.find("NAME=ECCY"), std::string::npos);
    for (const kvqtest::mgt::MgtFinding& finding : kvqtest::mgt::AllMgtFindings(kvqtest::mgt::ReadMgt(text)))
      ADD_FAILURE() << code << ": " << kvqtest::mgt::DescribeFinding(finding);
  }
}

TEST_F(MgtSpectrumFile, NoSeismicActionOrATgBelowTheCurveWritesNeitherSection) {
  kvqSetPvel(604, 60401);
  EXPECT_EQ(Text(), "");
  kvqSetPvel(604, 60403);
  kvqSetPvel(312, 0.10f);
  kvqtest::LogRecorder log;
  EXPECT_EQ(Text(), "");
  ASSERT_EQ(log.warnings.size(), 1u);
  EXPECT_NE(log.warnings[0].find(L"0.10"), std::wstring::npos);
}

TEST_F(MgtSpectrumFile, TheEngineersTablePairsWithinItsCountAndLength) {
  struct Case {
    const char* what;
    std::vector<float> table;
    std::string points;
  };
  const Case cases[] = {
      {"three points: a full line and a line of one", {6, 0.0f, 0.1f, 1.0f, 0.25f, 3.0f, 0.5f},
       "          0.000000,0.1000000014901,1.000000,0.2500000000000\r\n"
       "          3.000000,0.5000000000000\r\n"},
      {"two points: the line, then an empty line", {4, 0.5f, 0.125f, 2.0f, 0.0625f},
       "          0.500000,0.1250000000000,2.000000,0.0625000000000\r\n\r\n"},
      {"a count of 1: a line end only", {1, 0.5f, 0.125f}, "\r\n"},
      {"a count of 0", {0}, "\r\n"},
      {"a count past the table's end: the pairs it holds", {8, 0.5f, 0.125f, 2.0f, 0.0625f, 3.0f},
       "          0.500000,0.1250000000000,2.000000,0.0625000000000\r\n\r\n"},
  };
  kvqSetPvel(331, 1);
  for (const Case& c : cases) {
    kvqSetPvelTable(334, c.table);
    const std::string text = Text();
    const std::string codeLine = "CH2010, 0, 0.20g, I1, FREQUENT, 0.35, 0.050\r\n";
    const std::size_t at = text.find(codeLine);
    ASSERT_NE(at, std::string::npos) << c.what;
    EXPECT_EQ(text.substr(at + codeLine.size(), c.points.size() + 2), c.points + "\r\n") << c.what;
  }
}

TEST(MgtSpectrumCodes, TextsOfTheParameterCodes) {
  const std::pair<int, const wchar_t*> cases[] = {
      {20101, L"A"},        {20104, L"D"},     {20105, L""},         {30200, L""},     {30201, L"6(0.05g)"},
      {30204, L"8(0.20g)"}, {30206, L"9(0.40g)"}, {30207, L""},      {30301, L"I0"},   {30306, L"上海"},
      {70101, L"特一级"},   {70106, L"非抗震"}, {70501, L"不考虑"}, {70503, L"弹性"}, {70504, L""},
      {0, L""},
  };
  for (const auto& [code, text] : cases) EXPECT_EQ(kvq::midas::AnalysisCodeText(code), text) << code;
}

}  // namespace
