// The load-case table for sets of used cases and the analysis parameters that add cases, then the
// buckling and stiffness-reduction controls.
#include "FeaTestSupport.h"

#include "building/Parameters.h"
#include "coefficients/TemperatureLoad.h"
#include "core/ProcessState.h"
#include "core/Utf8.h"
#include "win/CodePage.h"

#include <functional>

namespace {

using kvqtest::Crlf;

// Compares the text that WriteFeaLoadCases returns through Section with expected literals, for the
// case table and the two control blocks that can follow it. Each test sets numbered parameters and
// store.loads.usedCases first, because the writer draws on both, as well as on the classification
// of the host cases in the model built here. Parameters outlive a single call, so a row must reset
// or overwrite whatever an earlier row set.
kvqhost::BuildingModel HostCases() {
  kvqhost::BuildingModel model;
  model.loadCases = {{10001, L"施工", 1.0, 3}, {10003, L"吊装", 1.0, 42}};
  return model;
}

class LoadCasesTest : public kvqtest::FeaTest {
 protected:
  // The tests compare whole sections, and a factor below 1 in parameter 658 would append a
  // *STATIC_REDUCT_CTRL block to them.
  LoadCasesTest() : FeaTest(HostCases()) { kvqSetPvel(658, 1.0f); }  // no stiffness reduction
};

TEST_F(LoadCasesTest, TheTableHoldsTheCasesTheUsedSetAndTheParametersGive) {
  struct Case {
    const char* what;
    std::set<int32_t> used;
    std::function<void()> setUp;
    // Held as UTF-8 and converted to the ANSI code page before the comparison, because some case
    // names are Chinese.
    std::string lines;  // after the dead and live cases
  };
  // Case 7 is written in every row except the QT3D one, although no used set names it.
  const std::string air = "7   N=AIRD T=AIRD C=0,0,0 P=2\n";
  // Used codes without a record mark the limits: 99, 501 and 800 in the wind row give no line.
  // Code 32 alone brings all of 32 to 39, while 33 alone brings nothing, and -12 is written as 12.
  const Case cases[] = {
      {"dead and live only", {}, [] {}, air},
      {"wind codes by their ranges",
       {99, 101, 201, 301, 401, 501, 601, 701, 800},
       [] {},
       air + "101 N=WIND1  T=WIND1  C=0,0,0 P=1\n201 N=WIND1L T=WIND1L C=0,0,0 P=1\n"
             "301 N=WIND1T T=WIND1T C=0,0,0 P=1\n401 N=WIND401 T=WIND401 C=0,0,0 P=1\n"
             "601 N=WIND1-i T=WIND1-i C=0,0,0 P=1\n701 N=WIND1不平衡2 T=WIND1不平衡2 C=0,0,0 P=1\n"},
      {"no wind when parameter 603 says so", {101}, [] { kvqSetPvel(603, 60301); }, air},
      {"soil by its negative code, water, fire",
       {-12, 13, 40},
       [] {},
       air + "12  N=SOIL T=SOIL C=0,0,0 P=1\n13  N=WATER T=WATER C=0,0,0 P=1\n40  N=FIRESAFE T=FIRESAFE C=0,0,0 P=1\n"},
      {"no notional cases without 32", {33}, [] {}, air},
      {"notional cases",
       {32},
       [] {},
       air + "32  N=HNDX1 T=DEAD C=0,0,0 P=1\n33  N=HNDX2 T=DEAD C=0,0,0 P=1\n34  N=HNDY1 T=DEAD C=0,0,0 P=1\n"
             "35  N=HNDY2 T=DEAD C=0,0,0 P=1\n36  N=HNLX1 T=LIVE C=0,0,0 P=1\n37  N=HNLX2 T=LIVE C=0,0,0 P=1\n"
             "38  N=HNLY1 T=LIVE C=0,0,0 P=1\n39  N=HNLY2 T=LIVE C=0,0,0 P=1\n"},
      {"temperature gradients",
       {21, 25},
       [] {
         // Entry 1 names case 21. Case 25 lies past the two entries and still gets its record,
         // with an empty name.
         TemperatureLoad::GetTemperatureStore()->gradCases.resize(2);
         TemperatureLoad::GetTemperatureStore()->gradCases[1].name = L"GRAD2";
       },
       air + "21  N=GRAD2 T=TMPG C=0,0,0 P=1\n25  N= T=TMPG C=0,0,0 P=1\n"},
      {"seismic cases replace wind 210",
       {210},
       [] { kvqSetPvel(101, 10112); },
       "7   N=AIRD T=AIRD C=0,0,0 P=2\n10  N=SX T=SX C=0,0,0 P=1\n11  N=SY T=SY C=0,0,0 P=1\n"
       "210 N=SXSP T=SXSP C=0,0,0 P=3\n211 N=SYSP T=SYSP C=0,0,0 P=3\n"},
      {"no seismic cases when parameter 604 says so",
       {},
       [] {
         // The same value brings cases 10, 11, 210 and 211 in the row above, so here 604 has to
         // win over it.
         kvqSetPvel(101, 10112);
         kvqSetPvel(604, 60401);
       },
       air},
      {"pressure, temperature and the four FYWY cases",
       {},
       [] {
         // Together these give 8, 9, 14 and 16 to 19, written in case-number order whatever the
         // order of the calls.
         kvqSetPvel(125, 1);
         kvqSetPvel(113, 1);
         kvqSetPvel(1010, 1);
       },
       air + "8   N=TMPU T=TMPU C=0,0,0 P=1\n9   N=TMPD T=TMPD C=0,0,0 P=1\n14  N=PRES T=DEAD C=0,0,0 P=1\n"
             "16  N=FYWYX1 T=FYWYX1 C=0,0,0 P=1\n17  N=FYWYX2 T=FYWYX2 C=0,0,0 P=1\n"
             "18  N=FYWYY1 T=FYWYY1 C=0,0,0 P=1\n19  N=FYWYY2 T=FYWYY2 C=0,0,0 P=1\n"},
      {"host cases by their classification; unknown ones empty",
       {10001, 10002, 10003},
       [] {},
       air + "10001 N=施工 T=WIND1 C=0,0,0 P=1\n10002 N= T= C=0,0,0 P=1\n10003 N=吊装 T= C=0,0,0 P=1\n"},
      {"the QT3D run: dead, live, pressure and host cases",
       {101, 12, 40, 10001},
       [this] {
         // With this option the used cases 101, 12 and 40 are dropped, and case 7 with them; 14
         // and 10001 remain.
         options.qt3d = true;
         kvqSetPvel(125, 1);
       },
       "14  N=PRES T=DEAD C=0,0,0 P=1\n10001 N=施工 T=WIND1 C=0,0,0 P=1\n"},
  };
  for (const Case& c : cases) {
    // Keeps parameters such as 603 or 604 from carrying over into the next row. The model and
    // parameter 658 are set again after the reset, and setUp runs after both so that its values
    // are the ones that count.
    kvq::core::ResetProcessState();
    options = {};
    kvqhost::BuildingModel model = HostCases();
    model.projectName = L"demo";
    kvqhost::InstallBuildingModel(std::move(model), project.path());
    kvqSetPvel(658, 1.0f);
    c.setUp();
    store.loads.usedCases = c.used;
    EXPECT_EQ(Section(&kvq::output::FeaWriter::WriteFeaLoadCases),
              Crlf("\n*STATIC_LDCASE\n1   N=DEAD T=DEAD C=0,0,0 P=1\n2   N=LIVE T=LIVE C=0,0,0 P=1\n" +
                   kvq::WideToAnsi(kvq::Utf8ToWide(c.lines))))
        << c.what;
  }
  // Looks at the store as the last row left it, whose used set holds 10001.
  EXPECT_EQ(store.loads.caseCategories.at(10001), CString(L"施工"));
}

TEST_F(LoadCasesTest, BucklingRowsMapTheFirstWindCodesAndAShortTableIsReadAsFarAsItGoes) {
  kvqSetPvel(654, 1);
  // Parameters 655, 661 and 662 come out as M, ITER and ERR.
  kvqSetPvel(655, 10);
  kvqSetPvel(661, 30);
  kvqSetPvel(662, 0.001f);
  // After the unread entry 0 come the column count 2 and the row count 4, then pairs of case code
  // and coefficient. Code 5 is written as 103, while 1 and 9 stay as they are. The missing fourth
  // row costs one logged error, not the three rows before it.
  kvqSetPvelTable(656, std::vector<float>{0, 2, 4, 1, 1.0f, 5, 1.2f, 9, 0.5f});  // four rows, three held
  kvqtest::LogRecorder log;
  EXPECT_EQ(Section(&kvq::output::FeaWriter::WriteFeaLoadCases),
            Crlf("\n*STATIC_LDCASE\n1   N=DEAD T=DEAD C=0,0,0 P=1\n2   N=LIVE T=LIVE C=0,0,0 P=1\n"
                 "7   N=AIRD T=AIRD C=0,0,0 P=2\n"
                 "\n*BUCKLING_CTRL M=10 ITER=30 ERR=0.001 T=2\n1\tC=1\n103\tC=1.2\n9\tC=0.5\n"));
  EXPECT_EQ(log.errors.size(), 1u);

  // One column and two rows: the heading is still written, but no row is. The recorder spans both
  // calls, so the error count rises from 1 to 2.
  kvqSetPvelTable(656, std::vector<float>{0, 1, 2, 1, 1.0f});  // a row without its coefficient column
  const std::string text = Section(&kvq::output::FeaWriter::WriteFeaLoadCases);
  EXPECT_NE(text.find("T=2\r\n"), std::string::npos);
  EXPECT_EQ(text.find("\tC="), std::string::npos) << text;
  EXPECT_EQ(log.errors.size(), 2u);
}

TEST_F(LoadCasesTest, StiffnessReductionListsTheWindCasesAndTheCreepOfWalls) {
  struct Case {
    float reduction;
    int creep;
    std::set<int32_t> used;
    const char* tail;  // after the case table
  };
  // A factor of 1.0005 counts as 1 and gives no block even with wind in use. At 0.8 without wind
  // the heading stands alone. Host case 10001 is listed with the wind cases, matching the WIND1
  // type its classification gives it in the table. Creep opens the block by itself, for cases 1
  // and 2.
  const Case cases[] = {
      {1.0005f, 0, {101}, ""},
      {0.8f, 0, {}, "\n*STATIC_REDUCT_CTRL\n"},
      {0.8f, 0, {101, 201, 10001}, "\n*STATIC_REDUCT_CTRL\nLC=101,201,10001 T=WBEAM@WIND KR=0.80 KREX=0\n"},
      {1.0f, 1, {}, "\n*STATIC_REDUCT_CTRL\nLC=1,2 T=WALL@CREEP KR=0.50 KREX=1\n"},
  };
  for (const Case& c : cases) {
    // Nothing is reset between rows, so each row overwrites all the values it depends on.
    kvqSetPvel(658, c.reduction);
    kvqSetPvel(122, c.creep);
    kvqSetPvel(123, 0.5f);
    store.loads.usedCases = c.used;
    const std::string text = Section(&kvq::output::FeaWriter::WriteFeaLoadCases);
    // The match begins at the line break ending the case table. Skipping those two characters
    // leaves the blank line with which each expected tail starts; no match stands for an empty
    // tail.
    const std::size_t at = text.find("\r\n\r\n*STATIC_REDUCT_CTRL");
    EXPECT_EQ(at == std::string::npos ? "" : text.substr(at + 2), Crlf(c.tail)) << c.reduction;
  }
}

}  // namespace
