// The .s2k link-property, load-pattern and load-case tables: rows of each link kind, the patterns
// and cases each setting declares, the staged case, modal and spectrum cases and the mass source.
#include "S2kTestFile.h"
#include "host/CommandFunc.h"

#include <gtest/gtest.h>

#include <regex>

namespace {

using namespace kvq::sap2000;
using Lines = std::vector<std::string>;

using kvqtest::Quiet;

// The values of one key over a table's rows.
Lines Field(const Lines& rows, const std::string& key) {
  // Rows without the key are passed over, so the result can be shorter than the table and its
  // indices need not be row numbers.
  Lines found;
  // The three blanks before the key keep it from matching the end of a longer key. The value ends
  // at the next blank, so a quoted value with a blank inside is cut: PeriodCalc="Prog Calc" would
  // give "Prog with its opening quote. The key goes into the pattern unescaped.
  const std::regex field("   " + key + "=([^ ]*)");
  for (const std::string& row : rows) {
    std::smatch m;
    if (std::regex_search(row, m, field)) found.push_back(m[1]);
  }
  return found;
}

// Builds a link from one word per direction, in the order U1, U2, U3, R1, R2, R3. In the tables
// below Yes writes a nonlinear direction, No a linear one, and NULL leaves the direction out. The
// caller fills in the parameters afterwards.
SapNonlinearLink NonlinearLink(std::array<const wchar_t*, 6> words) {
  SapNonlinearLink link;
  const wchar_t* const directions[] = {L"U1", L"U2", L"U3", L"R1", L"R2", L"R3"};
  for (std::size_t d = 0; d < 6; ++d) {
    link.directions[d] = directions[d];
    link.nonlinear[d] = words[d];
  }
  return link;
}

// Fills the model anew for each test; the tests change single settings and read back the rows of
// the tables written from it. A setting changed within a test stays in force for its later checks.
class S2kAnalysisTablesTest : public kvqtest::S2kTestFile {
 protected:
  void SetUp() override {
    model.settings = Quiet();
    // These seismic values come back as text in the automatic seismic rows, for instance 0.08 as
    // AlphaMax=0.08 and the intensity in quotes.
    model.seismic.alphaMax = 0.08f;
    model.seismic.intensity = L"7";
    model.seismic.dampingRatios = {0.05f};
    model.seismic.tg = 0.35f;
    model.seismic.ptdf = model.seismic.enhanceFactor = 1;
    // A load pattern of the model itself. It is declared even when the settings ask for no static
    // cases, which is why USER1 appears in every list of the settings test.
    model.loadPatterns[10001] = {L"LIVE", L"USER1"};
  }
};

TEST_F(S2kAnalysisTablesTest, LinearLinksWriteFixedAndSpringDirectionsAndSkipZeroStiffness) {
  // A stiffness of -1 or -3 gives a fixed direction, and 0 or 5e-7 gives no row. 1.5e-6 is large
  // enough to get one, though it prints as 0.000, so the skipping goes by the number and not by
  // its printed text. DJ=0 follows the spring in U2, but not the fixed U2 or the spring in U1.
  model.linearLinks = {{{0, -1, 5e-7f, 2000, 0, 0}, {1}, {2}}, {{1.5e-6f, 12.5f, 0, 0, 0, -3}, {3}, {4}}};
  EXPECT_EQ(Rows("LINK PROPERTY DEFINITIONS 02 - LINEAR"),
            (Lines{"   Link=TPLK1   DOF=U2   Fixed=Yes", "   Link=TPLK1   DOF=R1   Fixed=No   RotKE=2000.000   RotCE=0",
                  "   Link=TPLK2   DOF=U1   Fixed=No   TransKE=0.000   TransCE=0",
                  "   Link=TPLK2   DOF=U2   Fixed=No   TransKE=12.500   TransCE=0   DJ=0",
                  "   Link=TPLK2   DOF=R3   Fixed=Yes"}));
}

// A damper's nonlinear damping is the property's own coefficient; an isolator's axial direction is
// linear and its rotations have no nonlinear part; a Wen rotation keeps two blanks before YieldExp.
TEST_F(S2kAnalysisTablesTest, NonlinearLinksWriteTheirDirectionsByKind) {
  SapNonlinearLink damper = NonlinearLink({L"Yes", L"No", L"NULL", L"Yes", L"NULL", L"NULL"});
  // The first index is the quantity and the second the direction. For a damper, 0 is TransKE, 1
  // TransCE, 2 TransK, 3 TransC and 4 CExp; in a rotation the same places feed the Rot keys.
  damper.parameters[0][0] = 100, damper.parameters[1][0] = 5;
  damper.parameters[2][0] = 2000, damper.parameters[3][0] = 2, damper.parameters[4][0] = 0.3f;
  damper.parameters[0][1] = 50;
  // Direction 3 is R1. Its first two quantities are not set, hence RotKE=0.00 and RotCE=0.00,
  // while 7, 1.5 and 0.25 become RotK, RotC and CExp.
  damper.parameters[2][3] = 7, damper.parameters[3][3] = 1.5f, damper.parameters[4][3] = 0.25f;
  model.damperLinks = {damper};
  EXPECT_EQ(Rows("LINK PROPERTY DEFINITIONS 04 - DAMPER"),
            (Lines{"   Link=DAMPER1   DOF=U1   Fixed=No   NonLinear=Yes   TransKE=100.00   TransCE=5.00   TransK=2000.00"
                  "   TransC=2.00   CExp=0.30",
                  "   Link=DAMPER1   DOF=U2   Fixed=No   NonLinear=No   TransKE=50.00   TransCE=0.00",
                  "   Link=DAMPER1   DOF=R1   Fixed=No   NonLinear=Yes   RotKE=0.00   RotCE=0.00   RotK=7.00   RotC=1.50"
                  "   CExp=0.25"}));

  SapNonlinearLink isolator = NonlinearLink({L"Yes", L"Yes", L"Yes", L"Yes", L"NULL", L"NULL"});
  // U1 and R1 get the same numbers as the shear directions, so a nonlinear value written where the
  // isolator should have none would show up in the rows.
  for (std::size_t d = 0; d < 4; ++d)
    isolator.parameters[2][d] = 1000, isolator.parameters[3][d] = 50, isolator.parameters[4][d] = 0.1f;
  model.isolatorLinks = {isolator};
  // U2 and U3 share this text. For an isolator quantity 3 is written as TransYield and quantity 4
  // as Ratio, where a damper has TransC and CExp.
  const std::string shear = "Fixed=No   NonLinear=Yes   TransKE=0.00   TransCE=0.00   TransK=1000.00   TransYield=50.00"
                            "   Ratio=0.10";
  EXPECT_EQ(Rows("LINK PROPERTY DEFINITIONS 07 - RUBBER ISOLATOR"),
            (Lines{"   Link=ISOLATOR1   DOF=U1   Fixed=No   NonLinear=No   TransKE=0.00   TransCE=0.00",
                  "   Link=ISOLATOR1   DOF=U2   " + shear, "   Link=ISOLATOR1   DOF=U3   " + shear,
                  "   Link=ISOLATOR1   DOF=R1   Fixed=No   NonLinear=Yes   RotKE=0.00   RotCE=0.00"}));
  EXPECT_EQ(model.isolatorLinks[0].nonlinear[0], L"Yes");  // the model's record is left as it is

  SapNonlinearLink wen = NonlinearLink({L"NULL", L"NULL", L"NULL", L"NULL", L"Yes", L"NULL"});
  // Direction 4 is R2. The Wen link uses one quantity more than the others: index 5 is YieldExp.
  wen.parameters[2][4] = 10, wen.parameters[3][4] = 20, wen.parameters[4][4] = 0.5f, wen.parameters[5][4] = 2;
  model.wenLinks = {wen};
  EXPECT_EQ(Rows("LINK PROPERTY DEFINITIONS 10 - PLASTIC (WEN)"),
            (Lines{"   Link=WEN1   DOF=R2   Fixed=No   NonLinear=Yes   RotKE=0.00   RotCE=0.00   RotK=10.00"
                  "   RotYield=20.00   Ratio=0.50  YieldExp=2.00"}));
  // A gap link with no active direction still gets its general definition. The links set earlier
  // are still in the model, and the table lists them as damper, Wen, isolator and gap, whatever
  // order they were set in.
  model.gapLinks = {NonlinearLink({L"NULL", L"NULL", L"NULL", L"NULL", L"NULL", L"NULL"})};
  EXPECT_EQ(Field(Rows("LINK PROPERTY DEFINITIONS 01 - GENERAL"), "Link"),
            (Lines{"DAMPER1", "WEN1", "ISOLATOR1", "GAP1"}));
}

// The patterns, cases and static load assignments each setting declares, by name.
TEST_F(S2kAnalysisTablesTest, PatternsAndCasesFollowTheSettings) {
  const Lines fourWinds{"WIND+X", "WIND-X", "WIND+Y", "WIND-Y"};
  // Joins the parts in order, so that the four winds can stand in the middle of an expected list.
  const auto concat = [](std::initializer_list<Lines> parts) {
    Lines all;
    for (const Lines& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
  };
  // Each row gives three settings and the names expected in three tables. The order differs
  // between them: patterns put the earthquakes before USER1, cases put them after it and begin
  // with MODAL. Assignments name just the static cases, so EX and EY are absent, while EZ appears
  // under calculation 2 and not under 3.
  const struct {
    int staticCases, temperature, seismicCalculation;
    Lines patterns, cases, staticAssignments;
  } cases[] = {
      {0, 0, 0, {"USER1"}, {"MODAL", "USER1"}, {"USER1"}},
      {1, 1, 1, concat({{"DEAD", "LIVE"}, fourWinds, {"TEMPU", "TEMPD", "EX", "EY", "USER1"}}),
       concat({{"MODAL", "DEAD", "LIVE"}, fourWinds, {"TEMPU", "TEMPD", "USER1", "EX", "EY"}}),
       concat({{"DEAD", "LIVE"}, fourWinds, {"TEMPU", "TEMPD", "USER1"}})},
      {1, 0, 2, concat({{"DEAD", "LIVE"}, fourWinds, {"EX", "EY", "EZ", "USER1"}}),
       concat({{"MODAL", "DEAD", "LIVE"}, fourWinds, {"USER1", "EX", "EY", "EZ"}}),
       concat({{"DEAD", "LIVE"}, fourWinds, {"USER1", "EZ"}})},
      {0, 0, 3, {"EX", "EY", "EZ", "USER1"}, {"MODAL", "USER1", "EX", "EY", "EZ"}, {"USER1"}},
  };
  for (const auto& c : cases) {
    // The calculation number, 0 to 3, differs from row to row and so names the failing one.
    SCOPED_TRACE(c.seismicCalculation);
    model.settings.staticCases = c.staticCases;
    model.settings.temperatureLoads = c.temperature;
    model.settings.seismicCalculation = c.seismicCalculation;
    // Earthquake cases are on for every calculation but 0, so the first row checks the file
    // without them.
    model.settings.seismicCases = c.seismicCalculation > 0;
    EXPECT_EQ(Field(Rows("LOAD PATTERN DEFINITIONS"), "LoadPat"), c.patterns);
    EXPECT_EQ(Field(Rows("LOAD CASE DEFINITIONS"), "Case"), c.cases);
    EXPECT_EQ(Field(Rows("CASE - STATIC 1 - LOAD ASSIGNMENTS"), "LoadName"), c.staticAssignments);
  }
  // The vertical earthquake is a static case under the simplified method, a spectrum case under 3.
  model.settings.seismicCases = 1;
  // EZ is the last case, so back() reads its type. When it is static the response-spectrum table
  // holds EX and EY, two rows; when it is a spectrum case there are three.
  for (const auto& [calculation, type] : {std::pair{2, "LinStatic"}, {3, "LinRespSpec"}}) {
    model.settings.seismicCalculation = calculation;
    EXPECT_EQ(Field(Rows("LOAD CASE DEFINITIONS"), "Type").back(), type);
    EXPECT_EQ(Field(Rows("CASE - RESPONSE SPECTRUM 1 - GENERAL"), "Case").size(), calculation == 3 ? 3u : 2u);
  }
}

// Every earthquake pattern declared with the automatic load has its parameters, also under
// horizontal earthquakes alone.
TEST_F(S2kAnalysisTablesTest, AutoSeismicRowsCoverEveryDeclaredEarthquakePattern) {
  model.settings.seismicCases = 1;
  // Calculation 1 has the horizontal earthquakes EX and EY only. Calculation 3 below adds EZ, and
  // the table must grow with it.
  model.settings.seismicCalculation = 1;
  EXPECT_EQ(Rows("AUTO SEISMIC - CHINESE 2010"),
            (Lines{"   LoadPat=EX   Dir=X   PercentEcc=0.05   EccOverride=No   PeriodCalc=\"Prog Calc\"   UserZ=No"
                  "   AlphaMax=0.08   SI=\"7\"   DampRatio=0.05   Tg=0.35   PTDF=1.00   EnhanceFact=1.00",
                  "   LoadPat=EY   Dir=Y   PercentEcc=0.05   EccOverride=No   PeriodCalc=\"Prog Calc\"   UserZ=No"
                  "   AlphaMax=0.08   SI=\"7\"   DampRatio=0.05   Tg=0.35   PTDF=1.00   EnhanceFact=1.00"}));
  model.settings.seismicCalculation = 3;
  EXPECT_EQ(Field(Rows("AUTO SEISMIC - CHINESE 2010"), "LoadPat"), (Lines{"EX", "EY", "EZ"}));
}

TEST_F(S2kAnalysisTablesTest, AutomaticWindPatternsNameTheirCode) {
  model.settings.staticCases = 1;
  // In this mode the model's own wind patterns take the place of WIND+X, WIND-X, WIND+Y and
  // WIND-Y, as the last check of the test shows.
  model.settings.windMode = 1;
  SapWindPattern wind;
  wind.name = L"WIND+X1";
  wind.angle = 270, wind.buildingWidth = 30000, wind.shapeCoefficient = 1.3f, wind.maxZ = 15000;
  wind.basicPressure = 0.55f, wind.terrainCategory = L"C", wind.dampingRatio = 0.05f;
  model.windPatterns = {wind};
  // Index 2 is the first wind pattern, after DEAD and LIVE.
  EXPECT_EQ(Rows("LOAD PATTERN DEFINITIONS")[2], "   LoadPat=WIND+X1   DesignType=WIND   SelfWtMult=0   AutoLoad=CHINESE2010");
  // The basic pressure 0.55 is written under the key WindSpeed. Lengths and the angle are written
  // without decimals, the shape coefficient with two.
  EXPECT_EQ(Rows("AUTO WIND - CHINESE 2010"),
            (Lines{"   LoadPat=WIND+X1   ExposeFrom=Diaphragms   Angle=270   BldgWidth=30000   ShapeCoeff=1.30   UnifTaper=No"
                  "   UserZ=Yes   MaxZ=15000   MinZ=0   WindSpeed=0.55   GrndRough=C   PhiZSource=\"Modal Analysis\""
                  "   T1Source=\"Modal Analysis\"   DampRatio=0.05   ExpWidth=\"From diaphs\""}));
  // The pattern row stays the same except for the code's name, which now contains a blank and
  // therefore needs quotes.
  model.settings.eurocode = 1;
  EXPECT_EQ(Rows("LOAD PATTERN DEFINITIONS")[2],
            "   LoadPat=WIND+X1   DesignType=WIND   SelfWtMult=0   AutoLoad=\"EUROCODE1 2005\"");
  EXPECT_EQ(Field(Rows("CASE - STATIC 1 - LOAD ASSIGNMENTS"), "LoadName"), (Lines{"DEAD", "LIVE", "WIND+X1", "USER1"}));
}

TEST_F(S2kAnalysisTablesTest, PDeltaMakesStaticCasesNonlinearExceptTemperatures) {
  model.settings.staticCases = 1;
  model.settings.temperatureLoads = 1;
  model.settings.pDelta = 1;
  // The ten types follow the case order: MODAL, DEAD, LIVE, the four winds, TEMPU, TEMPD and
  // USER1.
  EXPECT_EQ(Field(Rows("LOAD CASE DEFINITIONS"), "Type"),
            (Lines{"LinModal", "NonStatic", "NonStatic", "NonStatic", "NonStatic", "NonStatic", "NonStatic", "NonStatic",
                  "NonStatic", "NonStatic"}));
  // This table has parameter rows for the dead load, the live load and the four winds.
  EXPECT_EQ(Field(Rows("CASE - STATIC 4 - NONLINEAR PARAMETERS"), "Case"),
            (Lines{"DEAD", "LIVE", "WIND+X", "WIND-X", "WIND+Y", "WIND-Y"}));
}

// The staged case: one load-application table with its row, one stage per construction stage in
// key order, each adding and loading its group.
TEST_F(S2kAnalysisTablesTest, ConstructionStagesAddTheirGroupsInOrder) {
  model.settings.staticCases = 1;
  model.settings.constructionSequence = 1;
  // The later stage is put in first, so the expected order can come from the keys alone and not
  // from the order of insertion.
  model.stageGroups[12] = {12, {}};
  model.stageGroups[1] = {1, {}};
  const Lines headers = Headers();
  // The headers are counted because reading the rows alone would not show clearly that the table
  // was written twice.
  EXPECT_EQ(std::count(headers.begin(), headers.end(), "CASE - STATIC 2 - NONLINEAR LOAD APPLICATION"), 1);
  EXPECT_EQ(Rows("CASE - STATIC 2 - NONLINEAR LOAD APPLICATION"),
            (Lines{"   Case=CSTSTAGE   LoadApp=\"Full Load\"   MonitorDOF=U1"}));
  // Stages are numbered from 1 without gaps, whatever their keys: key 12 becomes stage 2, while
  // its group keeps the key, padded to three digits, as CSTSTAGE012.
  EXPECT_EQ(Field(Rows("CASE - STATIC 5 - NONLINEAR STAGE DEFINITIONS"), "Stage"), (Lines{"1", "2"}));
  // Two rows per stage, one that adds the group and one that loads it, so each name and each stage
  // number comes twice.
  EXPECT_EQ(Field(Rows("CASE - STATIC 6 - NONLINEAR STAGE DATA"), "ObjName"),
            (Lines{"CSTSTAGE001", "CSTSTAGE001", "CSTSTAGE012", "CSTSTAGE012"}));
  EXPECT_EQ(Field(Rows("CASE - STATIC 6 - NONLINEAR STAGE DATA"), "Stage"), (Lines{"1", "1", "2", "2"}));
  EXPECT_EQ(Rows("CASE - STATIC 4 - NONLINEAR PARAMETERS").size(), 2u);  // CSTSTAGE over two lines
  // Index 7 follows MODAL, DEAD, LIVE and the four winds.
  EXPECT_EQ(Field(Rows("LOAD CASE DEFINITIONS"), "Case")[7], "CSTSTAGE");
}

TEST_F(S2kAnalysisTablesTest, RitzCyclesAreAThirdOfTheModes) {
  model.settings.modalType = 1;
  // Integer division drops the remainder: 12 / 3 = 4, 3 / 3 = 1 and 2 / 3 = 0. The three rows of
  // the table carry the same number.
  for (const auto& [modes, cycles] : {std::pair{12, "4"}, {3, "1"}, {2, "0"}}) {
    model.settings.maxModes = modes;
    EXPECT_EQ(Field(Rows("CASE - MODAL 3 - LOAD ASSIGNMENTS - RITZ"), "MaxCycles"), (Lines{cycles, cycles, cycles}));
  }
  // The mode count is still 2 from the last turn of the loop.
  EXPECT_EQ(Rows("CASE - MODAL 1 - GENERAL"), (Lines{"   Case=MODAL   ModeType=Ritz   MaxNumModes=2   MinNumModes=1"}));
}

// An unset mode count gives no maximum below MinNumModes=1: the MODAL case leaves it to the program,
// and the engineer is told, naming the parameter and its value.
TEST_F(S2kAnalysisTablesTest, AnUnsetModeCountAsksForNoMaximumAndIsReported) {
  model.settings.maxModes = 0;
  // Both kinds of modal case are tried, as each has its own row; in neither may the key
  // MaxNumModes appear.
  for (const auto& [type, row] :
       {std::pair{1, "   Case=MODAL   ModeType=Ritz   MinNumModes=1"},
        {0, "   Case=MODAL   ModeType=Eigen   MinNumModes=1   EigenShift=0   EigenCutoff=0   EigenTol=.000000001   "
            "AutoShift=Yes"}}) {
    model.settings.modalType = type;
    // Cleared on each turn, so that the message of the first type cannot satisfy the check for the
    // second. It must come before Rows, since writing the file is what produces the message.
    kvqhost::ClearCommandLine();
    EXPECT_EQ(Rows("CASE - MODAL 1 - GENERAL"), (Lines{row}));
    bool told = false;
    for (const std::wstring& line : kvqhost::CommandLineLines())
      told = told || line.find(L"振型数(参数308)为0") != std::wstring::npos;
    EXPECT_TRUE(told) << type;
  }
}

TEST_F(S2kAnalysisTablesTest, SpectrumLoadsScaleGravityToMillimetresAndNameTheirFunctions) {
  model.settings.seismicCases = 1;
  model.settings.seismicCalculation = 3;
  // Gravity is given in metres and the file is in millimetres: 9.8 * 1000 = 9800.
  model.settings.gravity = 9.8f;
  EXPECT_EQ(Rows("CASE - RESPONSE SPECTRUM 2 - LOAD ASSIGNMENTS")[0],
            "   Case=EX   LoadType=Acceleration   LoadName=U1   CoordSys=GLOBAL   Function=FUNC1   Angle=0"
            "   TransAccSF=9800");
  // Under the Eurocode both horizontal cases share the function FUNCH and the vertical one has
  // FUNCV, so three cases need only two functions.
  model.settings.eurocode = 1;
  model.seismic.euroAgHorizontal = 0.25f, model.seismic.euroAgVertical = 0.3f;
  model.seismic.euroSpectrumType = 1, model.seismic.euroGroundType = L"B";
  model.seismic.euroBehaviourHorizontal = 3.9f, model.seismic.euroBehaviourVertical = 1.5f;
  EXPECT_EQ(Field(Rows("CASE - RESPONSE SPECTRUM 2 - LOAD ASSIGNMENTS"), "Function"),
            (Lines{"FUNCH", "FUNCH", "FUNCV"}));
  // Each function takes the ground acceleration and behaviour factor of its own direction. The
  // vertical row has no GroundType, although the model's ground type B is set.
  EXPECT_EQ(Rows("FUNCTION - RESPONSE SPECTRUM - EUROCODE8 2004"),
            (Lines{"   Name=FUNCH   FuncDamp=0.05   Country=\"CEN Default\"   Direction=Horizontal   Ag=0.25   SpecType=1"
                  "   GroundType=B   BehaveFact=3.90",
                  "   Name=FUNCV   FuncDamp=0.05   Country=\"CEN Default\"   Direction=Vertical   Ag=0.30   SpecType=1"
                  "   BehaveFact=1.50"}));
}

TEST_F(S2kAnalysisTablesTest, MassFromLoadsTakesTheLiveLoadFactor) {
  // With the fixture's settings the mass comes from the elements and no load pattern is named.
  EXPECT_EQ(Rows("MASSES 1 - MASS SOURCE"), (Lines{"   MassFrom=Elements"}));
  model.settings.massSource = 1;
  // The factor goes to LIVE only; DEAD keeps the multiplier 1.
  model.liveLoadMassFactor = 0.5f;
  EXPECT_EQ(Rows("MASSES 1 - MASS SOURCE"),
            (Lines{"   MassFrom=Loads   LoadPat=DEAD   Multiplier=1", "   MassFrom=Loads   LoadPat=LIVE   Multiplier=0.5"}));
}

}  // namespace
