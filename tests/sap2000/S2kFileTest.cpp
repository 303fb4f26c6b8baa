// The .s2k file: its layout (an empty model's file, byte for byte), which tables each setting
// switches on, and the rows of the definition and closing tables.
#include "S2kTestFile.h"
#include "export/sap2000/S2kFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>

namespace {

namespace fs = std::filesystem;
using namespace kvq::sap2000;

using kvqtest::Quiet;

using S2kFileTest = kvqtest::S2kTestFile;

TEST_F(S2kFileTest, AnEmptyModelWritesEveryAlwaysWrittenHeaderInOrder) {
  model.settings = Quiet();
  const std::string golden = kvqtest::ReadBytes(fs::path(KVQ_FIXTURES_DIR) / "sap2000" / "empty-model.s2k");
  EXPECT_EQ(Write(), golden);
}

// The tables each switch adds to those always written.
TEST_F(S2kFileTest, EachSettingSwitchesItsTables) {
  model.settings = Quiet();
  const std::vector<std::string> always = Headers();
  ASSERT_EQ(always.size(), 65u);
  const std::vector<std::string> staticTables{
      "CASE - STATIC 4 - NONLINEAR PARAMETERS", "JOINT LOADS - FORCE",         "FRAME LOADS - POINT",
      "FRAME LOADS - DISTRIBUTED",              "AREA LOADS - UNIFORM TO FRAME", "AREA LOADS - UNIFORM"};
  const std::vector<std::string> stagedTables{"CASE - STATIC 5 - NONLINEAR STAGE DEFINITIONS",
                                              "CASE - STATIC 6 - NONLINEAR STAGE DATA"};
  const std::vector<std::string> seismicTables{"AUTO SEISMIC - CHINESE 2010", "CASE - RESPONSE SPECTRUM 1 - GENERAL",
                                               "CASE - RESPONSE SPECTRUM 2 - LOAD ASSIGNMENTS"};
  for (int staticCases : {0, 1})
    for (int staged : {0, 1})
      for (int ritz : {0, 1})
        for (int eurocode : {0, 1})
          for (int seismicCalculation = 0; seismicCalculation <= 3; ++seismicCalculation) {
            SCOPED_TRACE(::testing::Message() << staticCases << staged << ritz << eurocode << seismicCalculation);
            model.settings = Quiet();
            model.settings.staticCases = staticCases;
            model.settings.constructionSequence = staged;
            model.settings.modalType = ritz;
            model.settings.eurocode = eurocode;
            model.settings.seismicCalculation = seismicCalculation;
            model.settings.seismicCases = 1;
            std::vector<std::string> expected = always;
            expected.insert(expected.end(), seismicTables.begin(), seismicTables.end());
            expected.push_back(eurocode ? "FUNCTION - RESPONSE SPECTRUM - EUROCODE8 2004"
                                        : "FUNCTION - RESPONSE SPECTRUM - CHINESE 2010");
            if (staticCases) expected.insert(expected.end(), staticTables.begin(), staticTables.end());
            if (staticCases && staged) expected.insert(expected.end(), stagedTables.begin(), stagedTables.end());
            if (ritz) expected.push_back("CASE - MODAL 3 - LOAD ASSIGNMENTS - RITZ");
            if (eurocode) {
              expected.push_back("OVERWRITES - CONCRETE DESIGN - EUROCODE 2-2004");
              expected.push_back("PREFERENCES - CONCRETE DESIGN - EUROCODE 2-2004");
            }
            std::vector<std::string> headers = Headers();
            // The file's order is the layout's.
            std::vector<std::string> layout;
            for (const std::wstring& name : S2kTableNames(model)) layout.emplace_back(name.begin(), name.end());
            EXPECT_EQ(headers, layout);
            std::sort(headers.begin(), headers.end());
            std::sort(expected.begin(), expected.end());
            EXPECT_EQ(headers, expected);
          }
}

TEST_F(S2kFileTest, WindTemperatureHingeAndColourTablesFollowTheirSettings) {
  const struct {
    void (*set)(SapExportSettings&);
    std::vector<std::string> added;
  } cases[] = {
      {[](SapExportSettings& s) { s.windMode = 1; }, {}},
      {[](SapExportSettings& s) { s.staticCases = 1, s.windMode = 1; }, {"AUTO WIND - CHINESE 2010"}},
      {[](SapExportSettings& s) { s.staticCases = 1, s.windMode = 1, s.eurocode = 1; }, {"AUTO WIND - EUROCODE1 2005", "OVERWRITES - CONCRETE DESIGN - EUROCODE 2-2004",
        "PREFERENCES - CONCRETE DESIGN - EUROCODE 2-2004"}},
      {[](SapExportSettings& s) { s.temperatureLoads = 1; }, {}},
      {[](SapExportSettings& s) { s.staticCases = 1, s.temperatureLoads = 1; },
       {"FRAME LOADS - TEMPERATURE", "AREA LOADS - TEMPERATURE"}},
      {[](SapExportSettings& s) { s.elastoPlastic = 1; }, {"FUNCTION - TIME HISTORY - USER"}},
      {[](SapExportSettings& s) { s.backgroundColour = 1; }, {"OPTIONS - COLORS - DISPLAY"}},
      {[](SapExportSettings& s) { s.backgroundColour = 2; }, {"OPTIONS - COLORS - DISPLAY"}},
  };
  model.settings = Quiet();
  SapExportSettings staticOnly = Quiet();
  staticOnly.staticCases = 1;
  for (const auto& c : cases) {
    SapExportSettings base = Quiet();
    c.set(base);
    model.settings = base.staticCases ? staticOnly : Quiet();
    std::vector<std::string> before = Headers();
    model.settings = base;
    std::vector<std::string> after = Headers();
    std::sort(before.begin(), before.end());
    std::sort(after.begin(), after.end());
    std::vector<std::string> added, expected = c.added;
    std::set_difference(after.begin(), after.end(), before.begin(), before.end(), std::back_inserter(added));
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(added, expected);
  }
  // The colours come last but one in the area step, just before the dimensional preferences.
  model.settings = Quiet();
  model.settings.backgroundColour = 2;
  const std::vector<std::string> headers = Headers();
  auto colours = std::find(headers.begin(), headers.end(), "OPTIONS - COLORS - DISPLAY");
  ASSERT_NE(colours, headers.end());
  EXPECT_EQ(*std::prev(colours), "AREA AUTO MESH ASSIGNMENTS");
  EXPECT_EQ(*std::next(colours), "PREFERENCES - DIMENSIONAL");
}

TEST_F(S2kFileTest, GridLinesAreTheDistinctStoreyLevelsAscending) {
  model.storyLevels = {3000, 0, 6000, 3000};
  const std::vector<std::string> rows = Rows("GRID LINES");
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0],
            "   CoordSys=GLOBAL   AxisDir=Z   XRYZCoord=0   LineType=Primary   LineColor=Gray8Dark   Visible=Yes"
            "   BubbleLoc=End");
  EXPECT_NE(rows[1].find("XRYZCoord=3000 "), std::string::npos);
  EXPECT_NE(rows[2].find("XRYZCoord=6000 "), std::string::npos);
}

TEST_F(S2kFileTest, SectionRowsWriteOnlyTheGivenDimensionsAndOneConcreteKindKey) {
  SapFrameSection column;
  column.name = L"C600X300JXC30B";
  column.material = L"C30B";
  column.shape = L"Rectangular";
  column.t3 = 600;
  column.t2 = 300;
  model.frameSections[column.name] = column;
  SapFrameSection beam = column;
  beam.name = L"B600X300JXC30B";
  beam.memberKind = 1;
  beam.colour.clear();
  model.frameSections[beam.name] = beam;
  std::vector<std::string> rows = Rows("FRAME SECTION PROPERTIES 01 - GENERAL");
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0], "   SectionName=B600X300JXC30B   Material=C30B   Shape=Rectangular   t3=600.0   t2=300.0"
                     "   ConcCol=No   ConcBeam=Yes");
  EXPECT_EQ(rows[1], "   SectionName=C600X300JXC30B   Material=C30B   Shape=Rectangular   t3=600.0   t2=300.0"
                     "    Color=Yellow");

  // With the Eurocode option the rebar rows name the sections: one base section, two rows.
  model.settings.eurocode = 1;
  model.concreteSectionRebar = {{0, L"C600X300JXC30BB40025", L"C600X300JXC30B", L"B400", L"B400", 25},
                                {0, L"C600X300JXC30BB50030", L"C600X300JXC30B", L"B500", L"B500", 30}};
  rows = Rows("FRAME SECTION PROPERTIES 01 - GENERAL");
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0], "   SectionName=C600X300JXC30BB40025   Material=C30B   Shape=Rectangular   t3=600.0   t2=300.0"
                     "   ConcCol=Yes    Color=Yellow");
  EXPECT_NE(rows[1].find("SectionName=C600X300JXC30BB50030 "), std::string::npos);
  EXPECT_EQ(Rows("FRAME SECTION PROPERTIES 02 - CONCRETE COLUMN").size(), 2u);
}

TEST_F(S2kFileTest, MaterialRowsHaveOneEqualsSignAFieldAndDampingNeedsThreeRatios) {
  SapMaterial c30;
  c30.name = L"C30B";
  c30.type = L"Concrete";
  c30.symType = L"Isotropic";
  c30.colour = L"Red";
  c30.unitWeight = 2.5e-5f;
  c30.elasticModulus = 30000;
  c30.fc = 30;
  model.materials[c30.name] = c30;
  SapMaterial q345 = c30;
  q345.name = L"Q345B";
  q345.kind = 1;
  model.materials[q345.name] = q345;
  EXPECT_EQ(Rows("MATERIAL PROPERTIES 02 - BASIC MECHANICAL PROPERTIES")[0],
            "   Material=C30B   UnitWeight=2.5e-005   UnitMass=0   E1=30000   G12=0   U12=0   A1=0");
  EXPECT_EQ(Rows("MATERIAL PROPERTIES 03B - CONCRETE DATA").size(), 1u);
  EXPECT_EQ(Rows("MATERIAL PROPERTIES 03A - STEEL DATA").size(), 1u);
  for (const std::vector<float>& ratios : {std::vector<float>{0.05f}, std::vector<float>{0.05f, 0.02f}}) {
    model.seismic.dampingRatios = ratios;
    const std::vector<std::string> headers = Headers();
    EXPECT_EQ(std::find(headers.begin(), headers.end(), "MATERIAL PROPERTIES 06 - DAMPING PARAMETERS"), headers.end());
  }
  model.seismic.dampingRatios = {0.05f, 0.02f, 0.04f};
  const std::vector<std::string> rows = Rows("MATERIAL PROPERTIES 06 - DAMPING PARAMETERS");
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0], "   Material=C30B   ModalRatio=0.02   VisMass=0   VisStiff=0   HysMass=0   HysStiff=0");
  EXPECT_NE(rows[1].find("Material=Q345B   ModalRatio=0.04 "), std::string::npos);
}

TEST_F(S2kFileTest, DesignerShapesCountTheirOrderOverTheWholeSection) {
  SapFrameSection rectangle;
  rectangle.shape = L"Rectangular";
  rectangle.material = L"C30B";
  rectangle.t3 = 600;
  rectangle.t2 = 300;
  SapFrameSection circle = rectangle;
  circle.shape = L"Circle";
  circle.t3 = 200;
  rectangle.name = L"R1";
  circle.name = L"C2";
  SapFrameSection second = rectangle;
  second.name = L"R3";
  model.designerSections[L"SD1"].shapes = {rectangle, circle, second};
  const std::vector<std::string> rectangles = Rows("SECTION DESIGNER PROPERTIES 12 - SHAPE SOLID RECTANGLE");
  ASSERT_EQ(rectangles.size(), 2u);
  EXPECT_EQ(rectangles[0], "   SectionName=SD1   ShapeName=R1   ShapeMat=C30B   ZOrder=1   FillColor=Yellow   XCenter=0"
                           "   YCenter=0   Height=600   Width=300   Rotation=0   Reinforcing=No");
  EXPECT_NE(rectangles[1].find("ZOrder=3 "), std::string::npos);
  const std::vector<std::string> circles = Rows("SECTION DESIGNER PROPERTIES 13 - SHAPE SOLID CIRCLE");
  ASSERT_EQ(circles.size(), 1u);
  EXPECT_NE(circles[0].find("ZOrder=2 "), std::string::npos);
  EXPECT_EQ(Rows("SECTION DESIGNER PROPERTIES 01 - GENERAL")[0],
            "   SectionName=SD1   DesignType=\"No Check/Design\"   DsgnOrChck=Check   BaseMat=C30B   nTotalShp=3");
}

TEST_F(S2kFileTest, LayeredShellsWriteTenLayersOfTwoPasses) {
  model.areaSectionLayers = {{L"LayShell1", 200, L"C30W", L"HRB400", 80, 0.5f, 0.4f}};
  EXPECT_EQ(Rows("AREA SECTION PROPERTIES")[0],
            "   Section=LayShell1   Material=C30W   MatAngle=0   AreaType=Shell   Type=Shell-Layered   Thickness=200"
            "   BendThick=200    Color=Green");
  const std::vector<std::string> rows = Rows("AREA SECTION PROPERTY LAYERS");
  ASSERT_EQ(rows.size(), 10u);
  EXPECT_EQ(rows[0], "   Section=LayShell1   LayerName=ConcM   Distance=0   Thickness=200   Type=Membrane   NumIntPts=1"
                     "   Material=C30W   MatAngle=0   S11Opt=Nonlinear   S22Opt=Nonlinear   S12Opt=Nonlinear");
  EXPECT_EQ(rows[2], "   Section=LayShell1   LayerName=TopBar2M   Distance=80.000000   Thickness=0.400000   Type=Membrane"
                     "   NumIntPts=1   Material=HRB400   MatAngle=90   S11Opt=Nonlinear   S22Opt=Inactive   S12Opt=Nonlinear");
  EXPECT_NE(rows[8].find("LayerName=BotBar1P   Distance=-80.000000   Thickness=0.500000   Type=Plate"), std::string::npos);
}

TEST_F(S2kFileTest, GeneralAndNonPrismaticSectionsWriteTheirOwnRows) {
  SapFrameSection general;
  general.isGeneral = 1;
  general.material = L"C30B";
  general.area = 12000;
  general.torsion = 1.5e8f;
  general.i33 = 3.6e8f;
  general.i22 = 9e7f;
  general.as2 = 1;
  general.as3 = 2;
  general.s33 = 3;
  general.s22 = 4;
  general.z33 = 5;
  general.z22 = 6;
  general.r33 = 7;
  general.r22 = 8;
  model.frameSections[L"GENERAL1"] = general;
  SapFrameSection start;
  start.material = L"C30B";
  start.shape = L"Rectangular";
  start.colour = L"Cyan";
  model.frameSections[L"B800X300JXC30B"] = start;
  model.nonPrismaticSections[L"NONPRISMATIC1"] = {L"B800X300JXC30B", L"B600X300JXC30B"};
  const std::vector<std::string> rows = Rows("FRAME SECTION PROPERTIES 01 - GENERAL");
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[1], "   SectionName=GENERAL1   Material=C30B   Shape=General   t3=100   t2=100   Area=12000.000"
                     "   TorsConst=150000000.000   I33=360000000.000   I22=90000000.000   AS2=1.000   AS3=2.000"
                     "   S33=3.000   S22=4.000   Z33=5.000   Z22=6.000   R33=7.000   R22=8.000 ");
  EXPECT_EQ(rows[2], "   SectionName=NONPRISMATIC1   Shape=Nonprismatic   Color=Cyan");
  EXPECT_EQ(Rows("FRAME SECTION PROPERTIES 05 - NONPRISMATIC")[0],
            "   SectionName=NONPRISMATIC1   NumSegments=1   SegmentNum=1   StartSect=B800X300JXC30B"
            "   EndSect=B600X300JXC30B   LengthType=Variable   VarLength=.5   EI33Var=Parabolic   EI22Var=Linear");
  // With the Eurocode option the ends are the rebar variants of the non-prismatic section.
  model.settings.eurocode = 1;
  model.nonPrismaticRebarVariants[L"NONPRISMATIC1"] = {L"B800X300JXC30BB40025", L"B600X300JXC30BB40025"};
  EXPECT_NE(Rows("FRAME SECTION PROPERTIES 05 - NONPRISMATIC")[0].find(
                "StartSect=B800X300JXC30BB40025   EndSect=B600X300JXC30BB40025 "),
            std::string::npos);
}

}  // namespace
