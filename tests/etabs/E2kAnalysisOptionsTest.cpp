// The analysis options, the spectrum function and the response-spectrum cases of the .e2k file, and
// the intensity and roughness texts.
#include "E2kWritten.h"
#include "building/BuildingModel.h"
#include "building/HostModel.h"
#include "building/Parameters.h"
#include "host/CommandFunc.h"
#include "host/HostApp.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace e2k_analysis_options {

using kvq::etabs::EtabsModel;

// Runs single section writers on small hand-made models and compares the text byte for byte, line
// ends and double spaces included. Input reaches a writer by two routes: the options and lists of
// the EtabsModel, and the numbered host parameters that a test sets just before the call. Results
// come back as the written text, as lists the writer leaves in the model, and as warnings on the
// host's command line. The expected texts also depend on the parameters a test leaves unset, so
// each test has to start without the values of another.
EtabsModel Model(int version, int massSource = 0) {
  EtabsModel model;
  model.options.version = version;
  model.options.massSource = massSource;
  model.options.slabMeshSize = 1200;
  model.options.wallColumnMeshSize = 800;
  return model;
}

std::string Options(EtabsModel& model) { return kvqtest::E2kWritten(model, kvq::etabs::WriteAnalysisOptions); }

// Parameter 308 gives the 15 modes, and 32404 in 324 turns the mode type to RITZ; the tests that
// leave 324 unset expect EIGEN. 608 = 1 brings the PDELTA line.
TEST(E2kAnalysisOptions, Etabs92HasTheModesAndPDeltaWithoutIteration) {
  kvqSetPvel(308, 15);
  kvqSetPvel(324, 32404);
  kvqSetPvel(608, 1);
  EtabsModel model = Model(0);
  EXPECT_EQ(Options(model),
            "\r\n$ ANALYSIS OPTIONS\r\n"
            "ACTIVEDOF \"UX UY UZ RX RY RZ\"\r\n"
            "DYNAMICS  MODES 15  MODETYPE \"RITZ\"  TOL .0000001\r\n"
            "PDELTA  METHOD \"NONITERATIVE\"\r\n"
            "MASSOPTIONS  GRAVITY 10000  SOURCE \"MASS\"  LATERALONLY \"YES\"    STORYLEVELONLY \"YES\"\r\n");
}

// The mode count is set here too, yet no DYNAMICS line may appear for version 1. The mesh sizes
// 1200 and 800 come from Model, and the blank before the last line end belongs to the expected
// text.
TEST(E2kAnalysisOptions, Etabs2013KeepsPDeltaOnAndHasNoDynamicsButTheMeshSizes) {
  kvqSetPvel(308, 15);
  kvqSetPvel(608, 1);
  EtabsModel model = Model(1);
  EXPECT_EQ(Options(model),
            "\r\n$ ANALYSIS OPTIONS\r\n"
            "ACTIVEDOF \"UX UY UZ RX RY RZ\"\r\n"
            "PDELTA  METHOD \"NONITERATIVE\"\r\n"
            "MASSOPTIONS  GRAVITY 10000  SOURCE \"MASS\"  LATERALONLY \"YES\"    STORYLEVELONLY \"YES\"\r\n"
            "AUTORECTMESH  LOCALIZEDFLOORMESHING  \"Yes\"  FLOORMESHMERGEJOINTS  \"Yes\"  FLOORMESHMAXSIZE  1200 "
            "WALLMESHMAXSIZE  800 \r\n");
}

// 608 stays unset, so the expected head has no PDELTA line. The live load enters the mass with the
// 0.5 of parameter 309, the dead load with 1.
TEST(E2kAnalysisOptions, MassesFromLoadsNameOnlyThePatternsTheFileDefines) {
  kvqSetPvel(308, 12);
  kvqSetPvel(309, 0.5f);
  kvqSetPvel(604, 60403);  // vertical mass: not lateral only
  EtabsModel model = Model(0, 1);
  // In a whole file the list of patterns is filled before this section is written; here it is set
  // by hand. A mass line naming a pattern that the file does not define would refer to nothing.
  model.writtenPatterns = {L"DEAD", L"LIVE"};
  const std::string head = "\r\n$ ANALYSIS OPTIONS\r\nACTIVEDOF \"UX UY UZ RX RY RZ\"\r\nDYNAMICS  MODES 12  MODETYPE \"EIGEN\"  TOL .0000001\r\n"
                           "MASSOPTIONS  GRAVITY 10000  SOURCE \"LOADS\"  LATERALONLY \"NO\"    STORYLEVELONLY \"YES\"\r\n";
  EXPECT_EQ(Options(model), head + "MASSOPTIONS LOAD \"DEAD\" FACTOR 1\r\nMASSOPTIONS LOAD \"LIVE\" FACTOR 0.5\r\n");
  model.writtenPatterns.clear();  // no static loads exported
  EXPECT_EQ(Options(model), head);
}

// An unset mode count asks for no number of modes (ETABS keeps its own) rather than for none, and
// the engineer is told, naming the parameter and its value.
TEST(E2kAnalysisOptions, AnUnsetModeCountAsksForNoModesAndIsReported) {
  for (const int modes : {0, -2}) {
    kvqSetPvel(308, modes);
    // Messages pile up on the command line, so the lines of the previous count are dropped before
    // the next one is tried.
    kvqhost::ClearCommandLine();
    EtabsModel model = Model(0);
    EXPECT_NE(Options(model).find("\r\nDYNAMICS  MODETYPE \"EIGEN\"  TOL .0000001\r\n"), std::string::npos) << modes;
    bool told = false;
    // Any one line may carry the message. The comma searched for after the number makes it match
    // as a whole, so 0 is not found in the front of a longer number.
    for (const std::wstring& line : kvqhost::CommandLineLines())
      told = told || line.find(L"振型数(参数308)为" + std::to_wstring(modes) + L",") != std::wstring::npos;
    EXPECT_TRUE(told) << modes;
  }
}

class E2kSpectrum : public ::testing::Test {
 protected:
  // The written spectrum shows where these go: 311 is a percentage (5.0 becomes DAMPRATIO
  // 0.050000), 313 is ALPHAMAX, 312 is TG and 310 is PTDF.
  void SetUp() override {
    kvqSetPvel(311, 5.0f);
    kvqSetPvel(313, 0.08f);
    kvqSetPvel(312, 0.35f);
    kvqSetPvel(310, 0.9f);
  }
  // Writes into the fixture's one model, so the loops below call the writer again and again on the
  // same object, and a call must not depend on what the last one left there.
  std::string Functions() { return kvqtest::E2kWritten(model, kvq::etabs::WriteFunctions); }
  // The intensity value 30202 with the host's name for it.
  void NameIntensity(const wchar_t* name) {
    kvqhost::BuildingModel host;
    host.parameterValueNames[30202] = name;
    kvqhost::InstallBuildingModel(std::move(host), folder.path());  // with parameters of its own
    SetUp();
    // Has to come after the installation, which brings a new set of parameters; a value set
    // earlier would not be the one the writer reads.
    kvqSetPvel(302, 30202);
  }
  kvqtest::TempFolder folder{true};
  EtabsModel model = Model(1);
};

// The count 19 is itself plus 18 values. Pair i is 0.5·i and 0.25/i, so the third is 1.5 and
// 0.0833333 in six significant digits. Eight pairs fill the first TIMEVAL line and the ninth
// starts another.
TEST_F(E2kSpectrum, NinePairsOfTheEngineersSpectrumGiveLinesOfEightAndOne) {
  kvqSetPvel(331, 1);
  std::vector<float> table = {19};
  for (int i = 1; i <= 9; ++i) {
    table.push_back(0.5f * static_cast<float>(i));
    table.push_back(0.25f / static_cast<float>(i));
  }
  kvqSetPvelTable(334, table);
  EXPECT_EQ(Functions(),
            "\r\n$ FUNCTIONS\r\n"
            "FUNCTION \"SPEC1\" FUNCTYPE \"SPECTRUM\" DAMPRATIO 0.050000 SPECTYPE \"USER\"\r\n"
            "FUNCTION \"SPEC1\"  TIMEVAL \"0.5  0.25  1  0.125  1.5  0.0833333  2  0.0625  2.5  0.05  3  0.0416667  "
            "3.5  0.0357143  4  0.03125\"\r\n"
            "FUNCTION \"SPEC1\"  TIMEVAL \"4.5  0.0277778\"\r\n");
  EXPECT_EQ(model.writtenFunctions, std::vector<std::wstring>{L"SPEC1"});
}

TEST_F(E2kSpectrum, TheEngineersSpectrumIsReadWithinTheTable) {
  kvqSetPvel(331, 1);
  const std::string header =
      "\r\n$ FUNCTIONS\r\nFUNCTION \"SPEC1\" FUNCTYPE \"SPECTRUM\" DAMPRATIO 0.050000 SPECTYPE \"USER\"\r\n";
  // Pairs start at position 1 and take two values each. A pair is written only while it lies below
  // the count and inside the table: with a count of 99 over three values, 0.3 has no partner and
  // is dropped. The header line is expected in each case, even without a table.
  const struct {
    std::vector<float> table;
    std::string points;
  } cases[] = {
      {{1, 0.1f, 0.2f}, ""},                                     // a count of 1 takes no pair
      {{}, ""},                                                  // no table
      {{99, 0.1f, 0.2f, 0.3f}, "FUNCTION \"SPEC1\"  TIMEVAL \"0.1  0.2\"\r\n"},  // a count beyond the values
      {{3, 0.1f, 0.2f, 0.3f, 0.4f}, "FUNCTION \"SPEC1\"  TIMEVAL \"0.1  0.2\"\r\n"},  // position 3 is not below 3
  };
  for (const auto& c : cases) {
    kvqSetPvelTable(334, c.table);
    EXPECT_EQ(Functions(), header + c.points) << c.table.size();
  }
}

TEST_F(E2kSpectrum, TheAsceSpectrumUnderTheAmericanCodes) {
  kvqhost::SetBuildingCodeType(2);
  kvqSetPvel(365, 1.5f);
  kvqSetPvel(366, 0.6f);
  kvqSetPvel(367, 8.0f);
  // 36801 to 36806 stand for the letters A to F in order, so 36804 is D. A code past the end
  // (36807) and an unset one (0) both fall back to A.
  const std::pair<int, char> classes[] = {{36801, 'A'}, {36804, 'D'}, {36806, 'F'}, {36807, 'A'}, {0, 'A'}};
  for (const auto& [code, letter] : classes) {
    kvqSetPvel(368, code);
    EXPECT_EQ(Functions(), std::string("\r\n$ FUNCTIONS\r\n"
                                       "FUNCTION \"SPEC1\"  FUNCTYPE \"SPECTRUM\"  DAMPRATIO 0.05  SPECTYPE \"ASCE710\"    "
                                       "OPTION USER  SS 1.5  S1 0.6  TL 8  SITECLASS ") +
                               letter + "\r\n")
        << code;
  }
}

TEST_F(E2kSpectrum, TheChineseSpectrumWithTheIntensityGivenTwoDecimals) {
  // A name with one decimal gains a zero, as 0.1g becomes 0.10g; a name that already has two
  // decimals must pass unchanged.
  const std::pair<const wchar_t*, const char*> names[] = {
      {L"7 (0.1g)", "7 (0.10g)"}, {L"8 (0.2g)", "8 (0.20g)"}, {L"8 (0.3g)", "8 (0.30g)"},
      {L"9 (0.4g)", "9 (0.40g)"}, {L"7 (0.15g)", "7 (0.15g)"}, {L"6 (0.05g)", "6 (0.05g)"}};
  for (const auto& [name, written] : names) {
    // Installs a new host building in each round, since the name under 30202 is part of the
    // building and not a parameter.
    NameIntensity(name);
    EXPECT_EQ(Functions(), std::string("\r\n$ FUNCTIONS\r\n"
                                       "FUNCTION \"SPEC1\" FUNCTYPE \"SPECTRUM\" SPECTYPE \"CHINESE2002\" ALPHAMAX 0.080000 SI \"") +
                               written + "\" DAMPRATIO 0.050000 TG 0.350000 PTDF 0.900000\r\n");
  }
}

// Without value names an intensity code is written by its meaning, never as its digits; a code
// without meaning (0, unset) gives an empty text, which the writers report.
// An unset intensity (every example's 0) is no code to write: SI stays empty and the engineer is
// told which parameter to set, with its value.
TEST_F(E2kSpectrum, AnIntensityWithoutMeaningIsWrittenEmptyAndReported) {
  // 0 is unset, and 30207 lies one past 30206, the last code with a meaning.
  for (const int code : {0, 30207}) {
    kvqSetPvel(302, code);
    kvqhost::ClearCommandLine();
    EXPECT_NE(Functions().find("SI \"\" DAMPRATIO"), std::string::npos) << code;
    // ASSERT stops the test here if there is no message, because the next line reads element 0. It
    // also fixes the count: one warning per write, not several.
    ASSERT_EQ(kvqhost::CommandLineLines().size(), 1u) << code;
    EXPECT_NE(kvqhost::CommandLineLines()[0].find(L"参数302(地震烈度)的值" + std::to_wstring(code)), std::wstring::npos);
  }
  // The counterpart: a code with a meaning is written by it, although the host has no name for it,
  // and nothing is reported.
  kvqSetPvel(302, 30202);
  kvqhost::ClearCommandLine();
  EXPECT_NE(Functions().find("SI \"7 (0.10g)\" DAMPRATIO"), std::string::npos);
  EXPECT_TRUE(kvqhost::CommandLineLines().empty());
}

// The two texts treat unknown codes differently: an intensity becomes empty, so that the writers
// can report it, while a roughness quietly becomes B, as 20105 and 0 show.
TEST(E2kIntensityAndRoughness, UnnamedIntensityIsItsMeaningAndRoughnessDefaultsToB) {
  const std::pair<int, const wchar_t*> intensities[] = {{30201, L"6 (0.05g)"}, {30202, L"7 (0.10g)"},
                                                        {30203, L"7 (0.15g)"}, {30204, L"8 (0.20g)"},
                                                        {30205, L"8 (0.30g)"}, {30206, L"9 (0.40g)"},
                                                        {30207, L""},          {30200, L""},
                                                        {0, L""}};
  for (const auto& [code, text] : intensities) {
    kvqSetPvel(302, code);
    EXPECT_EQ(kvq::etabs::IntensityText(), text) << code;
  }
  const std::pair<int, const wchar_t*> roughness[] = {
      {20101, L"A"}, {20102, L"B"}, {20103, L"C"}, {20104, L"D"}, {20105, L"B"}, {0, L"B"}};
  for (const auto& [code, letter] : roughness) {
    kvqSetPvel(201, code);
    EXPECT_EQ(kvq::etabs::RoughnessLetter(), letter) << code;
  }
}

// The part shared by both tests below. EX drives the function through FUNC1 and EY through FUNC2,
// both with the scale 10000. These lines have single blanks between the words where the further
// cases have double ones, and the comparison is exact.
constexpr char kPlainCases[] =
    "\r\n$ RESPONSE SPECTRUM CASES\r\n"
    "RSCASE \"EX\" DAMP .05 DIRCOMBO \"SRSS\" ANG 0\r\n"
    "RSCASE \"EX\" FUNC1 \"SPEC1\" SF1 10000\r\n"
    "RSCASE \"EX\" MODECOMBO \"CQC\"\r\n"
    "RSCASE \"EY\" DAMP .05 DIRCOMBO \"SRSS\" ANG 0\r\n"
    "RSCASE \"EY\" FUNC2 \"SPEC1\" SF2 10000\r\n"
    "RSCASE \"EY\" MODECOMBO \"CQC\"\r\n";

std::string SpectrumCases() {
  EtabsModel model = Model(0);
  return kvqtest::E2kWritten(model, kvq::etabs::WriteResponseSpectrumCases);
}

// Both 304 and 307 are on, and only the eccentric pair EEX and EEY may follow, no DEX or DEY. 604
// = 60403, which makes the masses not lateral only in the analysis options, must not bring an EZ
// case here.
TEST(E2kSpectrumCases, EccentricCasesWinOverTwoDirectionalOnesAndVerticalMassAloneAddsNoEz) {
  kvqSetPvel(304, 1);
  kvqSetPvel(307, 1);
  kvqSetPvel(305, 0.05f);
  // Tries the sign and the rounding at once: 0.125 is exact in binary, so two decimals are a true
  // tie, and the expected text has -0.12, the even digit, not -0.13.
  kvqSetPvel(306, -0.125f);
  kvqSetPvel(604, 60403);
  EXPECT_EQ(SpectrumCases(), std::string(kPlainCases) +
                                 "RSCASE \"EEX\"  DAMP .05  DIRCOMBO \"SRSS\"  ANG 0 ECCENTRICITY 0.05\r\n"
                                 "RSCASE \"EEX\"  FUNC1 \"SPEC1\"  SF1 10000\r\n"
                                 "RSCASE \"EEX\"  MODECOMBO \"CQC\"\r\n"
                                 "RSCASE \"EEY\"  DAMP .05  DIRCOMBO \"SRSS\"  ANG 0 ECCENTRICITY -0.12\r\n"
                                 "RSCASE \"EEY\"  FUNC2 \"SPEC1\"  SF2 10000\r\n"
                                 "RSCASE \"EEY\"  MODECOMBO \"CQC\"\r\n");
}

// With 304 unset, 307 brings the two-directional cases. Each has the full 10000 in its own
// direction and 0.85 of it, 8500, in the other, so DEY is DEX with the scales swapped. 60404 adds
// EZ at 0.65 of the scale, 6500.
TEST(E2kSpectrumCases, TwoDirectionalCasesAndTheVerticalSpectrum) {
  kvqSetPvel(307, 1);
  kvqSetPvel(604, 60404);
  EXPECT_EQ(SpectrumCases(), std::string(kPlainCases) +
                                 "RSCASE \"DEX\"  DAMP .05  DIRCOMBO \"SRSS\"  ANG 0\r\n"
                                 "RSCASE \"DEX\"  FUNC1 \"SPEC1\"  FUNC2 \"SPEC1\"  SF1 10000  SF2 8500\r\n"
                                 "RSCASE \"DEX\"  MODECOMBO \"CQC\"\r\n"
                                 "RSCASE \"DEY\"  DAMP .05  DIRCOMBO \"SRSS\"  ANG 0\r\n"
                                 "RSCASE \"DEY\"  FUNC1 \"SPEC1\"  FUNC2 \"SPEC1\"  SF1 8500  SF2 10000\r\n"
                                 "RSCASE \"DEY\"  MODECOMBO \"CQC\"\r\n"
                                 "RSCASE \"EZ\"  DAMP .05  DIRCOMBO \"SRSS\"  ANG 0\r\n"
                                 "RSCASE \"EZ\"  FUNCZ \"SPEC1\"  SFZ 6500\r\n"
                                 "RSCASE \"EZ\"  MODECOMBO \"CQC\"\r\n");
}

}  // namespace e2k_analysis_options
