// The load cases and load combinations of an ETABS 2013 file, with the host's result file of the
// last analysis ("设计结果/wzq.out") as the fixtures give it.
#include "E2kWritten.h"
#include "building/Parameters.h"
#include "export/common/ExportText.h"
#include "export/etabs/E2kLoadCombinations.h"
#include "host/CommandFunc.h"
#include "host/HostApp.h"
#include "host/Project.h"
#include "core/Utf8.h"
#include "mfc/MessageBox.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <limits>
#include <string>
#include <vector>

namespace e2k_load_cases {

using kvq::etabs::EtabsModel;

// The fixture drives the writer of the load cases from three sides: numbered host parameters, the
// lists in the model that name the patterns and functions already written, and the result file of
// the last analysis. A test sets these, calls Cases() and checks the text. Each call writes
// afresh, so a test can change one input and ask again. The two helpers below it cut a single
// value out of that text, which keeps the tests of one parameter free of the rest of the section.
class E2kLoadCases : public ::testing::Test {
 protected:
  // The project name lies inside the temporary folder because the result file is looked up beside
  // the project. Parameter 308 gives the 15 modes seen as MAXMODES 15, and 311 is a percentage:
  // 5.0 is written as CONSTDAMP 0.05. Without SPEC1 among the written functions there would be no
  // EX or EY case to read a scale factor from.
  void SetUp() override {
    kvqhost::SetProjectName(kvq::FromFsPath(project.path() / "demo"));
    kvqSetPvel(308, 15);
    kvqSetPvel(311, 5.0f);
    model.options.version = 1;
    model.writtenFunctions = {L"SPEC1"};
  }
  // The result file with these lines, as the host writes it (code page 936).
  void ResultFile(const std::wstring& text) {
    // The folder has to exist before the bytes go into it. An existing folder is no error for
    // create_directories, so a loop can call this once a row.
    std::filesystem::create_directories(project.path() / "设计结果");
    kvqtest::WriteBytes(project.path() / "设计结果" / "wzq.out", kvq::exporter::EncodeExportText(text));
  }
  std::string Cases() { return kvqtest::E2kWritten(model, kvq::etabs::WriteLoadCases); }
  // The MAXMODES of the eigenvector case.
  std::string MaxModes() {
    // The keyword with its two spaces is 10 characters long, so the number starts at offset 10 and
    // runs to the next space: "MAXMODES  15 MINMODES" gives "15". A text without the keyword gives
    // an empty string, which no expected count equals.
    const std::string cases = Cases();
    const std::size_t at = cases.find("MAXMODES  ");
    return at == std::string::npos ? "" : cases.substr(at + 10, cases.find(' ', at + 10) - at - 10);
  }
  // The scale factors of the EX and EY cases.
  std::string ScaleFactors() {
    const std::string cases = Cases();
    std::string factors;
    // The search strings run up to the value itself, so the name, the direction and the function
    // of the case are checked along with the factor. What is left before the carriage return is
    // the number, and the two are joined by a space, as in "1500.00 1375.00". If either line is
    // missing the answer is "none".
    for (const char* line : {"LOADCASE \"EX\"  ACCEL  \"U1\"  FUNC  \"SPEC1\"  SF  ", "LOADCASE \"EY\"  ACCEL  \"U2\"  FUNC  \"SPEC1\"  SF  "}) {
      const std::size_t at = cases.find(line);
      if (at == std::string::npos) return "none";
      const std::size_t from = at + std::string(line).size();
      factors += (factors.empty() ? "" : " ") + cases.substr(from, cases.find('\r', from) - from);
    }
    return factors;
  }

  kvqtest::TempFolder project{true};
  EtabsModel model;
};

// The participation table of modes 1 to 33 between its heading and its total.
std::wstring ParticipationTable(const wchar_t* heading, const wchar_t* total) {
  // The 9 above the heading stands outside the table, as does the 77 below the total. A count read
  // from the wrong place would give one of these instead of 33.
  std::wstring text = L"  周期、地震力与振型输出文件\n  9 振型\n";
  text += heading;
  text += L"\n";
  // A row holds the mode number and two values, the first varying with the last digit: mode 12
  // gives "  12  0.02  45.20". The count of modes comes from the first column.
  for (int mode = 1; mode <= 33; ++mode) text += L"  " + std::to_wstring(mode) + L"  0.0" + std::to_wstring(mode % 10) + L"  45.20\n";
  text += total;
  text += L"  98.5%\n  77 楼层\n";
  return text;
}

TEST_F(E2kLoadCases, TheModesTheLastAnalysisComputedReplaceTheRequestedOnes) {
  // With parameter 319 at 1 the result file takes precedence over the 15 modes of parameter 308.
  kvqSetPvel(319, 1);
  // The host writes its results in Chinese or in English, and a table has to be recognised by the
  // heading and the total of either language.
  const std::pair<const wchar_t*, const wchar_t*> markers[] = {
      {L"  振型号  X向平动质量系数  Y向平动质量系数", L"  X向平动振型参与质量系数总计:"},
      {L"  Mode  Movement massX  Movement massY", L"  The sum of translation modal participation mass coefficient X:"}};
  for (const auto& [heading, total] : markers) {
    ResultFile(ParticipationTable(heading, total));
    EXPECT_EQ(MaxModes(), "33");
  }
}

TEST_F(E2kLoadCases, TheRequestedModesStandWithoutAUsableTable) {
  // The heading and total are shorter here than in the test above, without the leading spaces and
  // the Y column. The table is still recognised, as the unset mode count test shows with the same
  // words, so the rows below fail for the reason given beside them.
  const std::wstring table = ParticipationTable(L"X向平动质量系数", L"X向平动振型参与质量系数总计");
  // The cut row keeps modes 1 to 19 but loses the total line. The result is 15 and not 19, so a
  // table counts only once its end has been found. The last row has a complete table and is
  // ignored because parameter 319 is 0.
  const struct {
    int fromResults;
    std::wstring file;  // empty: no file
  } cases[] = {
      {1, L""},                                                       // no result file
      {1, L"  周期\n  1  0.5\n  X向平动振型参与质量系数总计 99%\n"},  // no table
      {1, table.substr(0, table.find(L"  20  "))},                   // cut short inside the table
      {1, L"X向平动质量系数\nX向平动振型参与质量系数总计\n"},          // a table without modes
      {0, table},                                                     // the engineer's number asked for
  };
  for (const auto& c : cases) {
    // The file of the previous row must go first, or the row without a file would read it.
    // Removing a file that does not exist is no error, which covers the first pass.
    std::filesystem::remove(project.path() / "设计结果" / "wzq.out");
    if (!c.file.empty()) ResultFile(c.file);
    kvqSetPvel(319, c.fromResults);
    EXPECT_EQ(MaxModes(), "15") << kvq::WideToUtf8(c.file.substr(0, 20));
  }
}

// Without a count of its own the modal case asks for no maximum, in either kind, and the engineer
// is told; a count the last analysis computed still stands in for the unset one.
TEST_F(E2kLoadCases, AnUnsetModeCountAsksForNoMaximumAndIsReported) {
  kvqSetPvel(308, 0);
  for (const int ritz : {0, 1}) {
    // Parameter 324 selects the kind of modal case: 32404 gives Ritz vectors and 32403
    // eigenvectors.
    kvqSetPvel(324, ritz == 1 ? 32404 : 32403);
    // The messages pile up in the host's command line, so without this the second pass could find
    // the message of the first.
    kvqhost::ClearCommandLine();
    const std::string cases = Cases();
    EXPECT_EQ(cases.find("MAXMODES"), std::string::npos) << ritz;
    // With no maximum the line goes straight from the case name to MINMODES. The eigenvector form
    // also keeps its shift, cutoff and tolerance.
    EXPECT_NE(cases.find(ritz == 1 ? "LOADCASE \"Modal\"  MINMODES  1\r\n"
                                   : "LOADCASE \"Modal\"  MINMODES  1 EIGENSHIFTFREQ  0 EIGENCUTOFF  0 EIGENTOL  1E-09\r\n"),
              std::string::npos)
        << ritz;
    bool told = false;
    for (const std::wstring& line : kvqhost::CommandLineLines())
      told = told || line.find(L"振型数(参数308)为0,") != std::wstring::npos;
    EXPECT_TRUE(told) << ritz;
  }
  // Parameter 308 is still 0, and the last pass left 324 at 32404, so this checks the Ritz case.
  // The 33 modes of the table fill the gap, and as a count is now known, the command line has to
  // stay empty.
  kvqSetPvel(319, 1);
  ResultFile(ParticipationTable(L"X向平动质量系数", L"X向平动振型参与质量系数总计"));
  kvqhost::ClearCommandLine();
  EXPECT_EQ(MaxModes(), "33");
  EXPECT_TRUE(kvqhost::CommandLineLines().empty());
}

TEST_F(E2kLoadCases, TheAmericanSpectrumScaleTakesTheAdjustmentFactors) {
  // Under building code type 2 the factor starts from parameter 364 times 10000, divided by
  // parameter 361.
  kvqhost::SetBuildingCodeType(2);
  kvqSetPvel(364, 1.0f);
  kvqSetPvel(361, 8.0f);
  // The factors are the third and fourth numbers of the line after the heading word, behind two
  // integers; a further number such as the 0.5 is ignored. A second heading is ignored too, else
  // its 2 and 2 would give 2500.00 twice. If one of the pair is missing or negative, neither is
  // applied: the row ending in -1.1 leaves EX at 1250.00, although its own 1.2 is readable.
  const struct {
    std::wstring file;  // empty: no file
    std::string factors;
  } cases[] = {
      // 1 × 10000 / 8 = 1250; × 1.2 and × 1.1.
      {L"  地震作用调整系数\n  1  2  1.2  1.1\n", "1500.00 1375.00"},
      {L"Adjustment factors\n 3 4 1.2 1.1 0.5\nAdjustment\n 1 1 2 2\n", "1500.00 1375.00"},  // the first one counts
      {L"", "1250.00 1250.00"},                                          // no file
      {L"  调整系数\n", "1250.00 1250.00"},                              // the file ends there
      {L"  调整系数\n  1  2  1.2\n", "1250.00 1250.00"},                 // a factor missing
      {L"  调整系数\n  1  2  1.2  -1.1\n", "1250.00 1250.00"},           // not a factor
      {L"  调整系数\n  one two\n", "1250.00 1250.00"},                   // no integers
  };
  for (const auto& c : cases) {
    std::filesystem::remove(project.path() / "设计结果" / "wzq.out");
    if (!c.file.empty()) ResultFile(c.file);
    EXPECT_EQ(ScaleFactors(), c.factors) << kvq::WideToUtf8(c.file);
  }
  // The file holds usable factors again, so an unchanged 10000.00 shows that they are left aside
  // under building code type 0, as is the division by parameter 361.
  kvqhost::SetBuildingCodeType(0);
  ResultFile(L"  调整系数\n  1  2  1.2  1.1\n");
  EXPECT_EQ(ScaleFactors(), "10000.00 10000.00") << "the Chinese spectrum keeps g";
}

TEST_F(E2kLoadCases, EveryCaseOfAChineseModelWithItsPatternsSegmentsAndEccentricities) {
  // Parameter 304 asks for the eccentric cases EX_1 to EY_2. Parameter 305 is the ratio for X and
  // 306 the one for Y; their different values would show up an exchange of the two.
  kvqSetPvel(304, 1);
  kvqSetPvel(305, 0.05f);
  kvqSetPvel(306, 0.04f);
  kvqSetPvel(324, 32404);
  // Two wind segments are present, so each wind case has to gather the patterns of both. TEMPU has
  // a pattern but gets no case of its own.
  model.writtenPatterns = {L"DEAD", L"LIVE", L"WIND1X", L"WIND1Y", L"WIND2X", L"WIND2Y", L"TEMPU"};
  // The modal case stands first and the spectrum cases refer to it by name. WIND-X uses the same
  // patterns as WIND+X with the factor -1, since segment patterns exist for the positive direction
  // alone. The eccentric cases repeat EX and EY and add the ratio with either sign.
  EXPECT_EQ(Cases(),
            "\r\n$ LOAD CASES\r\n"
            "LOADCASE \"Modal\"  TYPE  \"Modal - Ritz\"  INITCOND  \"PRESET\"\r\n"
            "LOADCASE \"Modal\"  LOADPAT  \"DEAD\"  TARGETPAR 90\r\n"
            "LOADCASE \"Modal\"  LOADPAT  \"LIVE\"  TARGETPAR 90\r\n"
            "LOADCASE \"Modal\"  MAXMODES  15 MINMODES  1\r\n"
            "LOADCASE \"DEAD\"  TYPE  \"Linear Static\"  INITCOND  \"PRESET\"\r\n"
            "LOADCASE \"DEAD\"  LOADPAT  \"DEAD\"  SF  1 \r\n"
            "LOADCASE \"LIVE\"  TYPE  \"Linear Static\"  INITCOND  \"PRESET\"\r\n"
            "LOADCASE \"LIVE\"  LOADPAT  \"LIVE\"  SF  1 \r\n"
            "LOADCASE \"WIND+X\"  TYPE  \"Linear Static\"  INITCOND  \"PRESET\"\r\n"
            "LOADCASE \"WIND+X\"  LOADPAT  \"WIND1X\"  SF  1 \r\n"
            "LOADCASE \"WIND+X\"  LOADPAT  \"WIND2X\"  SF  1 \r\n"
            "LOADCASE \"WIND+Y\"  TYPE  \"Linear Static\"  INITCOND  \"PRESET\"\r\n"
            "LOADCASE \"WIND+Y\"  LOADPAT  \"WIND1Y\"  SF  1 \r\n"
            "LOADCASE \"WIND+Y\"  LOADPAT  \"WIND2Y\"  SF  1 \r\n"
            "LOADCASE \"WIND-X\"  TYPE  \"Linear Static\"  INITCOND  \"PRESET\"\r\n"
            "LOADCASE \"WIND-X\"  LOADPAT  \"WIND1X\"  SF  -1 \r\n"
            "LOADCASE \"WIND-X\"  LOADPAT  \"WIND2X\"  SF  -1 \r\n"
            "LOADCASE \"WIND-Y\"  TYPE  \"Linear Static\"  INITCOND  \"PRESET\"\r\n"
            "LOADCASE \"WIND-Y\"  LOADPAT  \"WIND1Y\"  SF  -1 \r\n"
            "LOADCASE \"WIND-Y\"  LOADPAT  \"WIND2Y\"  SF  -1 \r\n"
            "LOADCASE \"EX\"  TYPE  \"Response Spectrum\"  MODALCASE  \"Modal\"\r\n"
            "LOADCASE \"EX\"  ACCEL  \"U1\"  FUNC  \"SPEC1\"  SF  10000.00\r\n"
            "LOADCASE \"EX\"  MODALDAMPTYPE  \"Constant\"  CONSTDAMP  0.05\r\n"
            "LOADCASE \"EY\"  TYPE  \"Response Spectrum\"  MODALCASE  \"Modal\"\r\n"
            "LOADCASE \"EY\"  ACCEL  \"U2\"  FUNC  \"SPEC1\"  SF  10000.00\r\n"
            "LOADCASE \"EY\"  MODALDAMPTYPE  \"Constant\"  CONSTDAMP  0.05\r\n"
            "LOADCASE \"EX_1\"  TYPE  \"Response Spectrum\"  MODALCASE  \"Modal\"\r\n"
            "LOADCASE \"EX_1\"  ACCEL  \"U1\"  FUNC  \"SPEC1\"  SF  10000.00\r\n"
            "LOADCASE \"EX_1\"  MODALDAMPTYPE  \"Constant\"  CONSTDAMP  0.05\r\n"
            "LOADCASE \"EX_1\"  ECCENRATIOTYPICAL  0.05\r\n"
            "LOADCASE \"EX_2\"  TYPE  \"Response Spectrum\"  MODALCASE  \"Modal\"\r\n"
            "LOADCASE \"EX_2\"  ACCEL  \"U1\"  FUNC  \"SPEC1\"  SF  10000.00\r\n"
            "LOADCASE \"EX_2\"  MODALDAMPTYPE  \"Constant\"  CONSTDAMP  0.05\r\n"
            "LOADCASE \"EX_2\"  ECCENRATIOTYPICAL  -0.05\r\n"
            "LOADCASE \"EY_1\"  TYPE  \"Response Spectrum\"  MODALCASE  \"Modal\"\r\n"
            "LOADCASE \"EY_1\"  ACCEL  \"U2\"  FUNC  \"SPEC1\"  SF  10000.00\r\n"
            "LOADCASE \"EY_1\"  MODALDAMPTYPE  \"Constant\"  CONSTDAMP  0.05\r\n"
            "LOADCASE \"EY_1\"  ECCENRATIOTYPICAL  0.04\r\n"
            "LOADCASE \"EY_2\"  TYPE  \"Response Spectrum\"  MODALCASE  \"Modal\"\r\n"
            "LOADCASE \"EY_2\"  ACCEL  \"U2\"  FUNC  \"SPEC1\"  SF  10000.00\r\n"
            "LOADCASE \"EY_2\"  MODALDAMPTYPE  \"Constant\"  CONSTDAMP  0.05\r\n"
            "LOADCASE \"EY_2\"  ECCENRATIOTYPICAL  -0.04\r\n");
  // Writing the cases also records their names in the order of the file. The load combinations
  // consult this list later, so the cases have to be written before them.
  EXPECT_EQ(model.writtenLoadCases,
            (std::vector<std::wstring>{L"Modal", L"DEAD", L"LIVE", L"WIND+X", L"WIND+Y", L"WIND-X", L"WIND-Y", L"EX", L"EY",
                                       L"EX_1", L"EX_2", L"EY_1", L"EY_2"}));
}

TEST_F(E2kLoadCases, CasesNameOnlyThePatternsAndTheFunctionTheFileHolds) {
  // Nodal wind: each case its own pattern.
  model.writtenPatterns = {L"DEAD", L"LIVE", L"WIND+X", L"WIND-X", L"WIND+Y", L"WIND-Y"};
  std::string cases = Cases();
  EXPECT_NE(cases.find("LOADCASE \"WIND-X\"  LOADPAT  \"WIND-X\"  SF  1 \r\n"), std::string::npos) << cases;
  EXPECT_EQ(cases.find("WIND1X"), std::string::npos);
  // Wind computed by ETABS after the American code: WX and WY.
  kvqhost::SetBuildingCodeType(2);
  model.options.windMode = 1;
  model.writtenPatterns = {L"WINDX", L"WINDY"};
  cases = Cases();
  EXPECT_NE(cases.find("LOADCASE \"WX\"  TYPE  \"Linear Static\"  INITCOND  \"PRESET\"\r\n"
                       "LOADCASE \"WX\"  LOADPAT  \"WINDX\"  SF  1\r\n"
                       "LOADCASE \"WY\"  TYPE  \"Linear Static\"  INITCOND  \"PRESET\"\r\n"
                       "LOADCASE \"WY\"  LOADPAT  \"WINDY\"  SF  1\r\n"),
            std::string::npos)
      << cases;
  // No static loads and no spectrum: the modal case alone.
  kvqhost::SetBuildingCodeType(0);
  // The wind mode is still 1 here, yet no wind case appears: the written patterns decide, not the
  // option. Likewise EX and EY vanish with the function they would name.
  model.writtenPatterns.clear();
  model.writtenFunctions.clear();
  EXPECT_EQ(Cases(), "\r\n$ LOAD CASES\r\n"
                     "LOADCASE \"Modal\"  TYPE  \"Modal - Eigen\"  INITCOND  \"PRESET\"\r\n"
                     "LOADCASE \"Modal\"  MAXMODES  15 MINMODES  1 EIGENSHIFTFREQ  0 EIGENCUTOFF  0 EIGENTOL  1E-09\r\n");
}

// The combination table: the value count, then 20 values a combination.
std::vector<float> CombinationTable(const std::vector<std::vector<float>>& combinations) {
  // Two combinations give a first value of 40 and 41 values in total. The count covers the values
  // after it, not itself.
  std::vector<float> table = {static_cast<float>(combinations.size() * 20)};
  for (std::vector<float> values : combinations) {
    // The loop takes a copy, so a row can be padded with zeros here and the tests can stop at the
    // last coefficient that matters.
    values.resize(20, 0.0f);
    table.insert(table.end(), values.begin(), values.end());
  }
  return table;
}

// The fixture for the combinations fills the list of written cases by hand, with the names and the
// order that writing the cases leaves behind. The coefficients come from the host's table 912, in
// which the place of a value decides its case: dead, live, wind, then EX, EY and the vertical
// seismic value. Combinations() turns both into text.
class E2kCombinations : public ::testing::Test {
 protected:
  void SetUp() override {
    model.options.version = 1;
    model.writtenLoadCases = {L"Modal",  L"DEAD", L"LIVE", L"WIND+X", L"WIND+Y", L"WIND-X", L"WIND-Y",
                              L"EX",     L"EY",   L"EX_1", L"EX_2",   L"EY_1",   L"EY_2"};
  }
  std::string Combinations() { return kvqtest::E2kWritten(model, kvq::etabs::WriteLoadCombinations); }
  EtabsModel model;
};

// A combination opens with its type and one line for each of the five design kinds, before the
// factors. The expected texts add the factor lines to this head.
std::string ComboHead(const std::string& name) {
  std::string head = "COMBO \"" + name + "\"  TYPE \"Linear Add\"\r\n";
  for (const char* design : {"Steel", "Composite", "Composite Column", "Concrete", "Wall"})
    head += "COMBO \"" + name + "\"  DESIGN \"" + design + "\"  COMBOTYPE \"Strength\"\r\n";
  return head;
}

TEST_F(E2kCombinations, NegativeSeismicCombinationsAreSkippedAndEccentricFormsTakeTheLargerDirection) {
  kvqSetPvel(304, 1);
  // The number in a name is the place in the table, so the first written combination is UDComb2.
  // In it EX with 1.3 outweighs EY with 0.39, and the eccentric forms _1 and _2 therefore carry
  // EX_1 and EX_2 and drop EY. In the third, the two values of 0.05 are left out while -0.06 is
  // written, so a small coefficient counts as zero by its magnitude.
  kvqSetPvelTable(912, CombinationTable({
                           {1.2f, 0, 0, 0, 0, 0, -1.3f, 0},                // EX −1.3: not written
                           {1.2f, 0.6f, 0, 0, 0, 0, 1.3f, 0.39f},          // UDComb2 and its eccentric forms
                           {1.35f, 0.98f, 0.05f, -0.06f, 0, 0, 0.05f, 0},  // no seismic: no eccentric forms
                       }));
  EXPECT_EQ(Combinations(), "\r\n$ LOAD COMBINATIONS\r\n" + ComboHead("UDComb2") +
                                "COMBO \"UDComb2\"  LOADCASE \"DEAD\"  SF 1.2\r\n"
                                "COMBO \"UDComb2\"  LOADCASE \"LIVE\"  SF 0.6\r\n"
                                "COMBO \"UDComb2\"  LOADCASE \"EX\"  SF 1.3\r\n"
                                "COMBO \"UDComb2\"  LOADCASE \"EY\"  SF 0.39\r\n" +
                                ComboHead("UDComb2_1") +
                                "COMBO \"UDComb2_1\"  LOADCASE \"DEAD\"  SF 1.2\r\n"
                                "COMBO \"UDComb2_1\"  LOADCASE \"LIVE\"  SF 0.6\r\n"
                                "COMBO \"UDComb2_1\"  LOADCASE \"EX_1\"  SF 1.3\r\n" +
                                ComboHead("UDComb2_2") +
                                "COMBO \"UDComb2_2\"  LOADCASE \"DEAD\"  SF 1.2\r\n"
                                "COMBO \"UDComb2_2\"  LOADCASE \"LIVE\"  SF 0.6\r\n"
                                "COMBO \"UDComb2_2\"  LOADCASE \"EX_2\"  SF 1.3\r\n" +
                                ComboHead("UDComb3") +
                                "COMBO \"UDComb3\"  LOADCASE \"DEAD\"  SF 1.35\r\n"
                                "COMBO \"UDComb3\"  LOADCASE \"LIVE\"  SF 0.98\r\n"
                                "COMBO \"UDComb3\"  LOADCASE \"WIND-X\"  SF -0.06\r\n");
}

TEST_F(E2kCombinations, VerticalSeismicAddsToDeadAndAmericanWindIsOneCaseAnAxis) {
  kvqhost::SetBuildingCodeType(2);
  model.options.windMode = 1;
  // This list has one wind case an axis, so the values for the negative directions are written to
  // WX and WY with the sign turned: 1.4 becomes -1.4 and -0.7 becomes 0.7. EX is available but has
  // the coefficient 0 and gets no line.
  model.writtenLoadCases = {L"DEAD", L"WX", L"WY", L"EX"};
  kvqSetPvel(369, 1.2f);
  kvqSetPvel(365, 1.5f);
  // DEAD 0.9 + 1.2 × 0.6666667 × 1.5 × 0.2 × 0.5 = 0.9 + 0.12 = 1.02.
  kvqSetPvelTable(912, CombinationTable({{0.9f, 0, 0, 1.4f, 0, -0.7f, 0, 0, 0.5f}}));
  EXPECT_EQ(Combinations(), "\r\n$ LOAD COMBINATIONS\r\n" + ComboHead("UDComb1") +
                                "COMBO \"UDComb1\"  LOADCASE \"DEAD\"  SF 1.02\r\n"
                                "COMBO \"UDComb1\"  LOADCASE \"WX\"  SF -1.4\r\n"
                                "COMBO \"UDComb1\"  LOADCASE \"WY\"  SF 0.7\r\n");
}

TEST_F(E2kCombinations, CasesTheFileDoesNotHoldAreLeftOut) {
  model.writtenLoadCases = {L"Modal", L"EX", L"EY"};  // no static loads, no wind
  // Dead, live and wind have coefficients but no case in the file, and a line naming a missing
  // case would refer to nothing. The combination itself stays, with EX alone.
  kvqSetPvelTable(912, CombinationTable({{1.2f, 1.4f, 0.84f, 0, 0, 0, 1.3f, 0}}));
  EXPECT_EQ(Combinations(), "\r\n$ LOAD COMBINATIONS\r\n" + ComboHead("UDComb1") + "COMBO \"UDComb1\"  LOADCASE \"EX\"  SF 1.3\r\n");
}

TEST_F(E2kCombinations, AnEmptyOrDamagedTableGivesTheHeadingAndTheMessage) {
  // Each table breaks another condition on the leading count. A NaN fails every ordered comparison
  // and has no defined integer value, so it has to be refused before it is used as a count.
  const std::vector<float> tables[] = {
      {},                                      // no table
      {0},                                     // no values
      {19, 1, 1},                              // not one whole combination
      {40, 1.2f, 1.4f},                        // a count beyond the values
      {std::numeric_limits<float>::quiet_NaN()},
  };
  int boxes = 0;
  for (const std::vector<float>& table : tables) {
    kvqSetPvelTable(912, table);
    EXPECT_EQ(Combinations(), "\r\n$ LOAD COMBINATIONS\r\n") << table.size();
    // The boxes add up over the loop, so exactly one new box a table is required. The assertion
    // stops the test before back() could be called on an empty list.
    ASSERT_EQ(kvqhost::MessageBoxes().size(), static_cast<std::size_t>(++boxes));
    EXPECT_EQ(kvqhost::MessageBoxes().back().text, L"荷载组合转换需要勾选参数“计算参数———荷载组合——组合表——采用自定义组合”！");
  }
  // Table 912 still holds the NaN, so the cause of the message is unchanged and the count of boxes
  // must stay where the loop left it.
  kvqSetPvel(915, 1);  // the engineer turned the message off
  EXPECT_EQ(Combinations(), "\r\n$ LOAD COMBINATIONS\r\n");
  EXPECT_EQ(kvqhost::MessageBoxes().size(), static_cast<std::size_t>(boxes));
  // For version 0 not even the heading is written, unlike for an unusable table in version 1.
  model.options.version = 0;
  EXPECT_EQ(Combinations(), "") << "an ETABS 9.2 file has no combinations";
}

}  // namespace e2k_load_cases
