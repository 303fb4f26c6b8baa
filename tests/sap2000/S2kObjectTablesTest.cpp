// The .s2k object, assignment and load tables: area and link connectivity, diaphragms, masses,
// groups and section cuts, frame assignments and loads, area loads and the design overwrites.
#include "S2kTestFile.h"

#include <gtest/gtest.h>

namespace {

using namespace kvq::sap2000;
using Lines = std::vector<std::string>;
using kvqtest::Quiet;

class S2kObjectTablesTest : public kvqtest::S2kTestFile {
 protected:
  void SetUp() override { model.settings = Quiet(); }
};

TEST_F(S2kObjectTablesTest, AreaJointsGoFourToALine) {
  model.areas[7] = {101, 102, 103, 104, 105, 106, 107, 108, 109};
  model.areas[8] = {1, 2, 3, 4};
  EXPECT_EQ(Rows("CONNECTIVITY - AREA"),
            (Lines{"   Area=7   NumJoints=9   Joint1=101   Joint2=102   Joint3=103   Joint4=104",
                   "   Area=7   Joint1=105   Joint2=106   Joint3=107   Joint4=108", "   Area=7   Joint1=109",
                   "   Area=8   NumJoints=4   Joint1=1   Joint2=2   Joint3=3   Joint4=4"}));
  EXPECT_EQ(Rows("AREA EDGE CONSTRAINT ASSIGNMENTS"), (Lines{"   Area=7   Constrained=Yes", "   Area=8   Constrained=Yes"}));
}

// Links are numbered over the linear properties, then the dampers; gaps have no objects. A
// nonlinear link whose two joints are one joint is grounded.
TEST_F(S2kObjectTablesTest, LinkObjectsAreNumberedAlikeInBothLinkTables) {
  model.linearLinks = {{{1000, 0, 0, 0, 0, 0}, {1, 3}, {2, 4}}, {{2000, 0, 0, 0, 0, 0}, {5}, {6}}};
  SapNonlinearLink damper;
  damper.jointsI = {7, 8};
  damper.jointsJ = {7, 9};
  model.damperLinks = {damper};
  SapNonlinearLink gap;
  gap.jointsI = {10};
  gap.jointsJ = {11};
  model.gapLinks = {gap};
  EXPECT_EQ(Rows("CONNECTIVITY - LINK"),
            (Lines{"   Link=1   JointI=1   JointJ=2", "   Link=2   JointI=3   JointJ=4", "   Link=3   JointI=5   JointJ=6",
                   "   Link=4   JointI=7   JointJ=7", "   Link=5   JointI=8   JointJ=9"}));
  EXPECT_EQ(Rows("LINK PROPERTY ASSIGNMENTS"),
            (Lines{"   Link=1   LinkType=Linear   LinkJoints=TwoJoint   LinkProp=TPLK1   LinkFDProp=None",
                   "   Link=2   LinkType=Linear   LinkJoints=TwoJoint   LinkProp=TPLK1   LinkFDProp=None",
                   "   Link=3   LinkType=Linear   LinkJoints=TwoJoint   LinkProp=TPLK2   LinkFDProp=None",
                   "   Link=4   LinkType=Damper   LinkJoints=SingleJoint   LinkProp=DAMPER1   LinkFDProp=None",
                   "   Link=5   LinkType=Damper   LinkJoints=TwoJoint   LinkProp=DAMPER1   LinkFDProp=None"}));
}

TEST_F(S2kObjectTablesTest, DiaphragmsConstrainTheirMembersAndTheirMaster) {
  model.diaphragms[50] = {51, 52};
  EXPECT_EQ(Rows("JOINT CONSTRAINT ASSIGNMENTS"),
            (Lines{"   Joint=51   Constraint=50   Type=Diaphragm", "   Joint=52   Constraint=50   Type=Diaphragm",
                   "   Joint=50   Constraint=50   Type=Diaphragm"}));
  EXPECT_EQ(Rows("CONSTRAINT DEFINITIONS - DIAPHRAGM"), (Lines{"   Name=50   CoordSys=GLOBAL   Axis=Z   MultiLevel=No"}));
}

TEST_F(S2kObjectTablesTest, VerticalMassIsWrittenOnlyWithAVerticalEarthquake) {
  model.jointMasses[5] = {2, 2, 2};
  for (const auto& [calculation, mass3] : {std::pair{0, "0.000"}, {1, "0.000"}, {2, "2.000"}, {3, "2.000"}}) {
    model.settings.seismicCalculation = calculation;
    EXPECT_EQ(Rows("JOINT ADDED MASS ASSIGNMENTS"),
              (Lines{std::string("   Joint=5   CoordSys=Global   Mass1=2.000   Mass2=2.000   Mass3=") + mass3 +
                     "   MMI1=0   MMI2=0   MMI3=0"}));
  }
}

// Colours run over all groups of the four maps from Green; an empty stage group is still defined,
// and only floor groups with members get a section cut.
TEST_F(S2kObjectTablesTest, GroupsTakeColoursInTurnAndFloorGroupsTheirCuts) {
  model.stageGroups[3] = {3, {}};
  model.elementFloorGroups[1] = {1, {{L"Frame", 11}}};
  model.barFloorGroups[1] = {1, {{L"Frame", 11}}};
  model.barFloorGroups[2] = {2, {}};
  model.areaFloorGroups[1] = {1, {{L"Area", 21}}};
  EXPECT_EQ(Rows("GROUPS 1 - DEFINITIONS"),
            (Lines{"   GroupName=CSTSTAGE003  Color=Green", "   GroupName=ELEMENTFLR001  Color=Red",
                   "   GroupName=BARFLR001  Color=Yellow", "   GroupName=BARFLR002  Color=Blue",
                   "   GroupName=AREAFLR001  Color=Green"}));
  EXPECT_EQ(Rows("GROUPS 2 - ASSIGNMENTS"),
            (Lines{"   GroupName=ELEMENTFLR001   ObjectType=Frame   ObjectLabel=11",
                   "   GroupName=BARFLR001   ObjectType=Frame   ObjectLabel=11",
                   "   GroupName=AREAFLR001   ObjectType=Area   ObjectLabel=21"}));
  EXPECT_EQ(Rows("SECTION CUTS 1 - GENERAL"),
            (Lines{"   CutName=CTELEMENTFLR001   DefinedBy=Group   Group=ELEMENTFLR001   ResultType=Analysis   AngleA=0"
                   "   AngleB=0   AngleC=0",
                   "   CutName=CTBARFLR001   DefinedBy=Group   Group=BARFLR001   ResultType=Analysis   AngleA=0   AngleB=0"
                   "   AngleC=0",
                   "   CutName=CTAREAFLR001   DefinedBy=Group   Group=AREAFLR001   ResultType=Analysis   AngleA=0   AngleB=0"
                   "   AngleC=0"}));
}

// The centroid is a position: kept to a tenth of a millimetre, as the joints are.
TEST_F(S2kObjectTablesTest, CurvedFramesCarryTheirLengthAndCentroid) {
  model.frames[11] = {11, 1, 2, 0, 0, 0, 0, 0};
  model.frames[12] = {12, 2, 3, 1500.5, 400, -3000.04, 3100, 1};
  EXPECT_EQ(Rows("CONNECTIVITY - FRAME"),
            (Lines{"   Frame=11   JointI=1   JointJ=2",
                   "   Frame=12   JointI=2   JointJ=3   IsCurved=Yes   Length=3100   CentroidX=1500.5   CentroidY=400"
                   "   CentroidZ=-3000"}));
}

// A frame's section type is the shape its section is defined with.
TEST_F(S2kObjectTablesTest, FrameSectionTypesFollowTheirSections) {
  model.frameSections[L"B600X300JXC30B"].shape = L"Rectangular";
  model.frameSections[L"IH400"].shape = L"\"I/Wide Flange\"";
  model.frameSections[L"GENERAL1"].isGeneral = 1;
  model.nonPrismaticSections[L"NONPRISMATIC1"] = {L"B600X300JXC30B", L"B800X300JXC30B"};
  model.designerSections[L"SD1"] = {};
  const struct {
    const wchar_t* section;
    std::string type;
  } cases[] = {{L"B600X300JXC30B", "Rectangular"},     {L"IH400", "\"I/Wide Flange\""}, {L"GENERAL1", "General"},
               {L"NONPRISMATIC1", "Nonprismatic"},     {L"SD1", "\"SD Section\""}};
  for (const auto& c : cases) {
    model.frameSectionAssignments = {{11, c.section}};
    const std::string section(c.section, c.section + std::wcslen(c.section));
    EXPECT_EQ(Rows("FRAME SECTION ASSIGNMENTS"),
              (Lines{"   Frame=11   SectionType=" + c.type + "   AutoSelect=N.A.   AnalSect=" + section +
                     "   DesignSect=N.A.   MatProp=Default"}));
  }
}

TEST_F(S2kObjectTablesTest, FrameLoadsKeyTheirValuesByForceOrMoment) {
  model.settings.staticCases = 1;
  model.frameLoadPatterns = {L"DEAD", L"LIVE"};
  // Direction codes: 4 gravity, 1 local 2, 3 global X.
  model.framePointLoads = {{11, 0, 4, false, 0.5f, 0, -10000, 0}};
  model.frameDistributedLoads = {{11, 1, 1, false, 0, 0.25f, 2, 3}, {11, 0, 3, true, 0.25f, 1, 1000, 1000}};
  EXPECT_EQ(Rows("FRAME LOADS - POINT"),
            (Lines{"   Frame=11   LoadPat=DEAD   CoordSys=GLOBAL   Type=Force   Dir=Gravity   DistType=RelDist"
                   "   RelDist=0.500   Force=-10000.000000"}));
  EXPECT_EQ(Rows("FRAME LOADS - DISTRIBUTED"),
            (Lines{"   Frame=11   LoadPat=LIVE   CoordSys=Local   Type=Force   Dir=2   DistType=RelDist   RelDistA=0.000"
                   "   RelDistB=0.250      FOverLA=2.000000   FOverLB=3.000000",
                   "   Frame=11   LoadPat=DEAD   CoordSys=GLOBAL   Type=Moment   Dir=X   DistType=RelDist   RelDistA=0.250"
                   "   RelDistB=1.000      MOverLA=1000.000000   MOverLB=1000.000000"}));
}

TEST_F(S2kObjectTablesTest, HingesSitAtTheEndTheirNameEndsIn) {
  model.frameHinges = {{1000001, L"Beam", L"1000001H1", L"HANG1", 0, {}},
                       {1000003, L"Beam", L"1000003H2", L"HANG1", 0, {}}};
  EXPECT_EQ(Rows("FRAME HINGE ASSIGNS 02 - USER DEFINED PROPERTIES"),
            (Lines{"   Frame=1000001   AssignProp=HANG1   DistType=RelDist   RelDist=0",
                   "   Frame=1000003   AssignProp=HANG1   DistType=RelDist   RelDist=1"}));
  EXPECT_TRUE(Rows("FRAME HINGE ASSIGNS 01 - OVERVIEW").empty());
}

TEST_F(S2kObjectTablesTest, AreaLoadsToFramesAndTemperaturesHaveOneEqualsSignAField) {
  model.settings.staticCases = 1;
  model.settings.temperatureLoads = 1;
  model.areaLoadsToFrames = {{21, L"DEAD", 0.005f}};
  model.areaLoads = {{22, L"LIVE", 0.002f}};
  model.areaLocalLoads = {{23, L"WIND+X", -0.0004f}};
  model.areaTemperatures[21] = {25, -15};
  EXPECT_EQ(Rows("AREA LOADS - UNIFORM TO FRAME"),
            (Lines{"   Area=21   LoadPat=DEAD   CoordSys=GLOBAL   Dir=Gravity   UnifLoad=0.005000   DistType=\"One way\""}));
  EXPECT_EQ(Rows("AREA LOADS - UNIFORM"),
            (Lines{"   Area=22   LoadPat=LIVE   CoordSys=GLOBAL   Dir=Gravity   UnifLoad=0.002000",
                   "   Area=23   LoadPat=WIND+X   CoordSys=Local   Dir=3   UnifLoad=-0.000400"}));
  EXPECT_EQ(Rows("AREA LOADS - TEMPERATURE"),
            (Lines{"   Area=21   LoadPat=TEMPU   Type=Temperature   Temp=25.000   JtPattern=None",
                   "   Area=21   LoadPat=TEMPD   Type=Temperature   Temp=-15.000   JtPattern=None"}));
}

TEST_F(S2kObjectTablesTest, DesignOverwritesNameTheDuctilityClass) {
  model.settings.eurocode = 1;
  model.frames[11] = {11, 1, 2, 0, 0, 0, 0, 0};
  for (const auto& [ductility, type] : {std::pair{0, "DC High"}, {1, "DC Medium"}, {3, "Secondary"}, {7, ""}}) {
    model.seismic.ductilityClass = ductility;
    EXPECT_EQ(Rows("OVERWRITES - CONCRETE DESIGN - EUROCODE 2-2004"),
              (Lines{std::string("    Frame=11   DesignSect=\"Program Determined\"   FrameType=\"") + type + "\" "}));
  }
}

}  // namespace
