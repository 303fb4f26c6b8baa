// The load sections of the .e2k file: the load patterns with the wind and seismic definitions, the
// line-object loads, the point loads with the support displacements, and the area loads.
#include "E2kWritten.h"
#include "TempFolder.h"
#include "building/BuildingModel.h"
#include "building/HostModel.h"
#include "building/ModelRelationData.h"
#include "building/Parameters.h"
#include "host/CommandFunc.h"
#include "host/HostApp.h"

#include <gtest/gtest.h>

#include <string>

namespace e2k_loads {

using kvq::etabs::EtabsModel;

// The wind lines of the Chinese code contain this run of ten tabs three times. The tests compare
// whole lines, so the number of tabs matters.
const std::string kTabs(10, '\t');

// The fixture puts the host parameters that the load sections read into a known state. They are
// set through free functions and not through the model, so a value from an earlier test would
// otherwise still apply. The tests then build a small two-story model, add loads to it and compare
// the text of one section writer at a time.
class E2kLoadsTest : public ::testing::Test {
 protected:
  // Zero switches off what a test does not ask for, such as the temperatures of parameter 113. The
  // value 60302 lets wind patterns be written, where 60301 suppresses them, and with 60401 there
  // is no vertical seismic pattern, which 60403 would add.
  void SetUp() override {
    for (const int n : {113, 201, 202, 205, 212, 253, 254, 622}) kvqSetPvel(n, 0);
    kvqSetPvel(603, 60302);
    kvqSetPvel(604, 60401);
    kvqhost::SetBuildingCodeType(0);
  }
  // This runs after a failed assertion too, so the American code of one test does not reach the
  // next.
  void TearDown() override { kvqhost::SetBuildingCodeType(0); }
};

TEST_F(E2kLoadsTest, DeadAndLivePatternsOfBothVersions) {
  // The argument is the file version: 0 gives the heading STATIC LOADS with LOADCASE lines, 1
  // gives LOAD PATTERNS with LOADPATTERN lines.
  EtabsModel model = kvqtest::TwoStoryE2kModel(0);
  kvqSetPvel(603, 60301);
  model.options.windMode = 1;
  EXPECT_EQ(kvqtest::E2kWritten(model, kvq::etabs::WriteStaticLoads),
            "\r\n$ STATIC LOADS\r\n"
            "LOADCASE \"DEAD\" TYPE \"DEAD\" SELFWEIGHT 0\r\n"
            "LOADCASE \"LIVE\" TYPE \"LIVE\" SELFWEIGHT 0\r\n")
      << "no wind at all for 60301, also when ETABS would compute it";
  model.options.version = 1;
  // With this mass source ETABS takes the weight of the members itself, so the DEAD pattern gets
  // the self-weight factor 1 instead of 0.
  model.options.massSource = 1;
  // Parameter 113 adds the two temperature patterns, TEMPU and TEMPD.
  kvqSetPvel(113, 1);
  EXPECT_EQ(kvqtest::E2kWritten(model, kvq::etabs::WriteStaticLoads),
            "\r\n$ LOAD PATTERNS\r\n"
            "LOADPATTERN \"DEAD\" TYPE \"DEAD\" SELFWEIGHT 1\r\n"
            "LOADPATTERN \"LIVE\" TYPE \"LIVE\" SELFWEIGHT 0\r\n"
            "LOADPATTERN \"TEMPU\" TYPE \"OTHER\" SELFWEIGHT 0\r\n"
            "LOADPATTERN \"TEMPD\" TYPE \"OTHER\" SELFWEIGHT 0\r\n");
}

// Two wind segments with top floors 10 and 20 above no basement, coefficients 0.8 and -0.5, then 1.3
// and 0; angle 30, pressure 0.55, roughness C, damping 5 %.
TEST_F(E2kLoadsTest, ChineseWindPerSegmentFromTheBaseUp) {
  EtabsModel model = kvqtest::TwoStoryE2kModel(1);
  model.options.windMode = 1;
  kvqSetPvel(212, 2);
  // The top floors start at index 1, behind a leading entry. The bottom of a segment is the top of
  // the one before it, and the first starts at BASE: segment 2 runs from STORY10 to STORY20.
  kvqSetPvelTable(213, std::vector<std::int32_t>{0, 10, 20});
  // There are four values a segment, of which the third and fourth are used here. The shape
  // coefficient is their difference: 0.8 - (-0.5) = 1.30 for segment 1 and 1.3 - 0 = 1.30 for
  // segment 2.
  kvqSetPvelTable(214, std::vector<float>{0, 0, 0.8f, -0.5f, 0, 0, 1.3f, 0});
  // The angle applies to the X patterns, and the Y patterns stand 90 degrees further on: 30
  // becomes 120.
  kvqSetPvel(622, 30);
  kvqSetPvel(202, 0.55f);
  kvqSetPvel(201, 20103);
  kvqSetPvel(205, 5.0f);
  // The text of a definition differs just in the segment, the axis, the angle and the two stories,
  // so these are the arguments. The 20103 of parameter 201 appears as roughness C and the 5.0 of
  // parameter 205 as the ratio 0.050000.
  const auto wind = [](int j, char axis, int angle, const char* top, const char* bottom) {
    return "WIND \"WIND" + std::to_string(j) + axis + "\" \"CHINESE2010\" EXPOSUREFROM \"DIAPHRAGMS\" ANG " +
           std::to_string(angle) + " BLDGWIDTH 6000 " + kTabs + "   SHAPECOEFUS 1.30 TOPSTORY \"" + top +
           "\" BOTTOMSTORY  \"" + bottom + "\" BLDGWIDTH 6000 " + kTabs +
           "   BASICPRES 0.55 GRNDROUGH \"C\" PHIZOPT \"MODAL ANALYSIS\" T10PT \"MODAL ANALYSIS\" " + kTabs +
           "   DAMPRATIO 0.050000\r\n";
  };
  // The patterns of both segments come before the first definition, so a WIND line refers to a
  // pattern already declared.
  const std::string patterns =
      "\r\n$ LOAD PATTERNS\r\n"
      "LOADPATTERN \"DEAD\" TYPE \"DEAD\" SELFWEIGHT 0\r\n"
      "LOADPATTERN \"LIVE\" TYPE \"LIVE\" SELFWEIGHT 0\r\n"
      "LOADPATTERN \"WIND1X\" TYPE \"WIND\" SELFWEIGHT 0\r\n"
      "LOADPATTERN \"WIND1Y\" TYPE \"WIND\" SELFWEIGHT 0\r\n"
      "LOADPATTERN \"WIND2X\" TYPE \"WIND\" SELFWEIGHT 0\r\n"
      "LOADPATTERN \"WIND2Y\" TYPE \"WIND\" SELFWEIGHT 0\r\n";
  EXPECT_EQ(kvqtest::E2kWritten(model, kvq::etabs::WriteStaticLoads),
            patterns + wind(1, 'X', 30, "STORY10", "BASE") + wind(1, 'Y', 120, "STORY10", "BASE") +
                wind(2, 'X', 30, "STORY20", "STORY10") + wind(2, 'Y', 120, "STORY20", "STORY10"));
  // A third segment the tables do not hold gets its patterns but no definition.
  kvqSetPvel(212, 3);
  const std::string three = kvqtest::E2kWritten(model, kvq::etabs::WriteStaticLoads);
  EXPECT_NE(three.find("LOADPATTERN \"WIND3Y\" TYPE \"WIND\" SELFWEIGHT 0\r\n"), std::string::npos);
  EXPECT_EQ(three.find("WIND \"WIND3X\""), std::string::npos);
  EXPECT_NE(three.find("WIND \"WIND2Y\""), std::string::npos);
  // Wind as nodal loads: the four patterns of the nodal cases.
  model.options.windMode = 0;
  EXPECT_NE(kvqtest::E2kWritten(model, kvq::etabs::WriteStaticLoads)
                .find("LOADPATTERN \"WIND+X\" TYPE \"WIND\" SELFWEIGHT 0\r\n"
                      "LOADPATTERN \"WIND-X\" TYPE \"WIND\" SELFWEIGHT 0\r\n"
                      "LOADPATTERN \"WIND+Y\" TYPE \"WIND\" SELFWEIGHT 0\r\n"
                      "LOADPATTERN \"WIND-Y\" TYPE \"WIND\" SELFWEIGHT 0\r\n"),
            std::string::npos);
}

TEST_F(E2kLoadsTest, AsceWindComputedByEtabs) {
  EtabsModel model = kvqtest::TwoStoryE2kModel(1);
  model.options.windMode = 1;
  kvqhost::SetBuildingCodeType(2);
  // The speed is converted from metres per second to miles per hour: 44.7 / 0.44704 is 99.99,
  // written as 100. The 25402 of parameter 254 appears as exposure C.
  kvqSetPvel(253, 44.7f);
  kvqSetPvel(254, 25402);
  for (const int n : {255, 256, 257, 260, 261}) kvqSetPvel(n, 1.0f);
  // The signs differ on purpose between the two directions: -0.8 gives 0.8 for WINDX and 0.7 gives
  // 0.7 for WINDY. The coefficients are written as magnitudes, whichever sign the host holds.
  kvqSetPvel(258, -0.8f);
  kvqSetPvel(259, -0.5f);
  kvqSetPvel(266, 0.7f);
  kvqSetPvel(267, -0.4f);
  const std::string written = kvqtest::E2kWritten(model, kvq::etabs::WriteStaticLoads);
  // The search text breaks off after the coefficients of WINDY, because the rest of that line
  // repeats the one of WINDX. The angle of WINDY is checked on its own below.
  EXPECT_NE(written.find("LOADPATTERN \"WINDX\"  TYPE  \"Wind\"  SELFWEIGHT  0\r\n"
                         "LOADPATTERN \"WINDY\"  TYPE  \"Wind\"  SELFWEIGHT  0\r\n"
                         "WIND \"WINDX\"  \"ASCE 7-10\"  EXPOSUREFROM \"DIAPHRAGMS\"    WINDWARDCP 0.8  LEEWARDCP 0.5  "
                         "TOPSTORY \"STORY2\"  BOTTOMSTORY \"BASE\"  SPEED 100  EXPOSURE \"C\"    KZT 1  GUSTFACTOR 1  "
                         "KD 1  CASE ALL  E1 1  E2 1\r\n"
                         "WINDEXPOSURE \"WINDX\"  \"SET\"  \"1\"  ANGLE 0\r\n"
                         "WIND \"WINDY\"  \"ASCE 7-10\"  EXPOSUREFROM \"DIAPHRAGMS\"    WINDWARDCP 0.7  LEEWARDCP 0.4  "),
            std::string::npos)
      << written;
  EXPECT_NE(written.find("WINDEXPOSURE \"WINDY\"  \"SET\"  \"1\"  ANGLE 90\r\n"), std::string::npos);
}

TEST_F(E2kLoadsTest, UserCasesAndTheVerticalSeismicPattern) {
  struct Row {
    const wchar_t* word;
    const wchar_t* type;
  };
  // The words show that case does not matter for "live" and "Dead", that "wind-2" is recognised
  // despite its suffix, and that an unknown word such as "AIRD" falls back to OTHER.
  for (const Row& row : {Row{L"Sx", L"QUAKE"}, Row{L"wind-2", L"WIND"}, Row{L"AIRD", L"OTHER"}, Row{L"PRES", L"DEAD"},
                         Row{L"live", L"LIVE"}, Row{L"Dead", L"DEAD"}})
    EXPECT_EQ(kvq::etabs::UserPatternType(row.word), row.type) << row.word;

  EtabsModel model = kvqtest::TwoStoryE2kModel(0);
  kvqSetPvel(603, 60301);
  // The first text of a pair decides the pattern type and the second is the name in the file. The
  // cases are entered in reverse, yet EQ1 with key 10001 is expected before AIR with key 10002:
  // the order follows the keys.
  model.userLoadCases[10002] = {L"AIRD", L"AIR"};
  model.userLoadCases[10001] = {L"Sx", L"EQ1"};
  // The value 60403 asks for the vertical seismic pattern EZ, which takes its numbers from the
  // parameters below: 0.104 is written with two decimals as ALPHAMAX 0.10, and the damping of 5.0
  // percent as 0.05.
  kvqSetPvel(604, 60403);
  kvqSetPvel(310, 0.65f);
  kvqSetPvel(311, 5.0f);
  kvqSetPvel(312, 0.35f);
  kvqSetPvel(313, 0.104f);
  kvqSetPvel(302, 30203);
  const std::string intensity = "7 (0.15g)";  // the code's meaning, the host having no name for it
  EXPECT_EQ(kvqtest::E2kWritten(model, kvq::etabs::WriteStaticLoads),
            "\r\n$ STATIC LOADS\r\n"
            "LOADCASE \"DEAD\" TYPE \"DEAD\" SELFWEIGHT 0\r\n"
            "LOADCASE \"LIVE\" TYPE \"LIVE\" SELFWEIGHT 0\r\n"
            "LOADPATTERN \"EQ1\"  TYPE  \"QUAKE\"  SELFWEIGHT  0\r\n"
            "LOADPATTERN \"AIR\"  TYPE  \"OTHER\"  SELFWEIGHT  0\r\n"
            "LOADCASE \"EZ\"  TYPE  \"QUAKE\"  SELFWEIGHT  0\r\n"
            "SEISMIC \"EZ\"  \"CHINESE2002\"  DIR \"Z\"  ECC .05  TOPSTORY \"STORY2\"  BOTTOMSTORY \"BASE\" PERIODTYPE "
            "\"PROGCALC\"  ALPHAMAX 0.10  SI \"" +
                intensity + "\"  DAMPRATIO 0.05  TG 0.35  PTDF 0.65 ENHANCEFAC 1.5\r\n");
  // Parameter 604 still asks for EZ, so its absence here comes from the building code alone.
  kvqhost::SetBuildingCodeType(2);
  EXPECT_EQ(kvqtest::E2kWritten(model, kvq::etabs::WriteStaticLoads).find("EZ"), std::string::npos)
      << "the vertical pattern belongs to the Chinese codes";
}

// Line B1 on story 1 and B2 on story 0 (the base).
TEST_F(E2kLoadsTest, LineLoadsOfCasesMembersAndColumns) {
  EtabsModel model = kvqtest::TwoStoryE2kModel(0);
  kvq::etabs::EtabsLine beam;
  beam.label = L"B1";
  beam.story = 1;
  // A point of a load is its relative position and its value. Two points of equal value over the
  // whole length become one UNIFF line, where unequal values, as for WIND+X, need a TRAPF line.
  beam.caseLoads[L"DEAD"] = {{0.0f, -5.0f}, {1.0f, -5.0f}};
  // A single point is a concentrated load. Its value is multiplied by 1000, so 12 is written as
  // 12000, while the distributed loads keep their numbers.
  beam.caseLoads[L"LIVE"] = {{0.25f, 12.0f}};
  beam.caseLoads[L"WIND+X"] = {{0.0f, -5.0f}, {1.0f, -3.0f}};
  // Four points form a chain of three trapezoids in which the end of one is the start of the next:
  // 0 to 0.5, 0.5 to 0.75 and 0.75 to 1.
  beam.caseLoads[L"WIND-X"] = {{0.0f, 1.0f}, {0.5f, 2.0f}, {0.75f, 2.0f}, {1.0f, 0.0f}};
  // Member loads name their pattern, shape, kind and direction themselves, and they follow the
  // case loads of the line. The three points here give two trapezoids by the same chain rule.
  beam.memberLoads.push_back({L"DEAD", L"TRAP", L"UNILOAD", L"GRAV", {{0.0f, 1.0f}, {0.5f, 2.0f}, {1.0f, 3.0f}}});
  beam.memberLoads.push_back({L"LIVE", L"UNIF", L"UNILOAD", L"GRAV", {{0.0f, 4.0f}, {1.0f, 4.0f}}});
  kvq::etabs::EtabsLine base;
  base.label = L"B2";
  base.story = 0;
  // CONMENT marks a moment, so the line is of type POINTM with MVAL, about the axis named by the
  // direction "2". The value is scaled like a point force, 3 to 3000, and story 0 is written as
  // BASE.
  base.columnLoads.push_back({L"LIVE", L"POINT", L"CONMENT", L"2", {{0.5f, 3.0f}}});
  model.lines = {beam, base};
  EXPECT_EQ(kvqtest::E2kWritten(model, kvq::etabs::WriteLineObjectLoads),
            "\r\n$ LINE OBJECT LOADS\r\n"
            "LINELOAD  \"B1\"  \"STORY1\"  TYPE \"UNIFF\" DIR \"GRAV\" LC \"DEAD\" FVAL -5.000000\r\n"
            "LINELOAD  \"B1\"  \"STORY1\"  TYPE \"POINTF\" DIR \"GRAV\" LC \"LIVE\" FVAL 12000.000000 RDIST 0.2500\r\n"
            "LINELOAD  \"B1\"  \"STORY1\"  TYPE \"TRAPF\" DIR \"GRAV\" LC \"WIND+X\" FSTART -5.000000 FEND -3.000000 "
            "RDSTART 0.0000 RDEND 1.0000\r\n"
            "LINELOAD  \"B1\"  \"STORY1\"  TYPE \"TRAPF\" DIR \"GRAV\" LC \"WIND-X\" FSTART 1.000000 FEND 2.000000 "
            "RDSTART 0.0000 RDEND 0.5000\r\n"
            "LINELOAD  \"B1\"  \"STORY1\"  TYPE \"TRAPF\" DIR \"GRAV\" LC \"WIND-X\" FSTART 2.000000 FEND 2.000000 "
            "RDSTART 0.5000 RDEND 0.7500\r\n"
            "LINELOAD  \"B1\"  \"STORY1\"  TYPE \"TRAPF\" DIR \"GRAV\" LC \"WIND-X\" FSTART 2.000000 FEND 0.000000 "
            "RDSTART 0.7500 RDEND 1.0000\r\n"
            "LINELOAD  \"B1\"  \"STORY1\"  TYPE \"TRAPF\" DIR \"GRAV\" LC \"DEAD\" FSTART 1.000000 FEND 2.000000 "
            "RDSTART 0.0000 RDEND 0.5000\r\n"
            "LINELOAD  \"B1\"  \"STORY1\"  TYPE \"TRAPF\" DIR \"GRAV\" LC \"DEAD\" FSTART 2.000000 FEND 3.000000 "
            "RDSTART 0.5000 RDEND 1.0000\r\n"
            "LINELOAD  \"B1\"  \"STORY1\"  TYPE \"UNIFF\" DIR \"GRAV\" LC \"LIVE\" FVAL 4.000000\r\n"
            "LINELOAD  \"B2\"  \"BASE\"  TYPE \"POINTM\" DIR \"2\" LC \"LIVE\" MVAL 3000.000000 RDIST 0.5000\r\n");
}

// Names outside ASCII reach the lines as the file encodes text: Chinese in code page 936, "#" for a
// character it lacks, a carriage return as a line end of its own; a case name ends at a NUL.
TEST_F(E2kLoadsTest, LineLoadNamesOutsideAsciiAreEncodedAsTheWholeLine) {
  EtabsModel model = kvqtest::TwoStoryE2kModel(0);
  kvq::etabs::EtabsLine beam;
  beam.label = L"B梁1";
  beam.story = 1;
  beam.caseLoads[L"恒载"] = {{0.25f, 2.0f}};
  // The carriage return inside the name becomes a full line end in the file, and the character
  // beyond code page 936 becomes one "#", even where a wide string stores it as two units.
  beam.memberLoads.push_back({L"活\r载\U0001F600", L"UNIF", L"UNILOAD", L"GRAV", {{0.0f, 4.0f}, {1.0f, 4.0f}}});
  // The length is given because a string built from the literal alone would already end at the
  // NUL, and the test would not reach the cut in the writer.
  beam.memberLoads.push_back({std::wstring(L"AB\0CD", 5), L"UNIF", L"UNILOAD", L"GRAV", {{0.0f, 1.0f}, {1.0f, 1.0f}}});
  model.lines = {beam};
  const std::string bytes = kvqtest::E2kWritten(model, kvq::etabs::WriteLineObjectLoads);
  // Encoding the complete text in one go is the reference. A writer that encodes names and fixed
  // text separately has to arrive at the same bytes.
  EXPECT_EQ(bytes, kvq::exporter::EncodeExportText(
                       L"\n$ LINE OBJECT LOADS\n"
                       L"LINELOAD  \"B梁1\"  \"STORY1\"  TYPE \"POINTF\" DIR \"GRAV\" LC \"恒载\" FVAL 2000.000000 RDIST 0.2500\n"
                       L"LINELOAD  \"B梁1\"  \"STORY1\"  TYPE \"UNIFF\" DIR \"GRAV\" LC \"活\r载\U0001F600\" FVAL 4.000000\n"
                       L"LINELOAD  \"B梁1\"  \"STORY1\"  TYPE \"UNIFF\" DIR \"GRAV\" LC \"AB\" FVAL 1.000000\n",
                       kvq::etabs::kE2kLineEnds));
  // These bytes are spelled out because the comparison above relies on the encoder on both sides.
  // The literal is split before the 1, since a hexadecimal escape takes in every hex digit that
  // follows and \xBA1 would be read as one number.
  EXPECT_NE(bytes.find("LINELOAD  \"B\xC1\xBA" "1\"  \"STORY1\"  TYPE \"POINTF\" DIR \"GRAV\" LC \"\xBA\xE3\xD4\xD8\""),
            std::string::npos);
  EXPECT_NE(bytes.find("LC \"\xBB\xEE\r\n\xD4\xD8#\" FVAL 4.000000\r\n"), std::string::npos);
}

// Six points are three trapezoids by pairs; the temperatures are written with parameter 113.
TEST_F(E2kLoadsTest, SixPointsByPairsAndLineTemperatures) {
  EtabsModel model = kvqtest::TwoStoryE2kModel(1);
  kvq::etabs::EtabsLine beam;
  beam.label = L"B1";
  beam.story = 2;
  // The pairs are 0 to 0.2, 0.4 to 0.6 and 0.8 to 1, and the gaps between them get no line. The
  // chain rule used for four points would give five trapezoids here.
  beam.caseLoads[L"DEAD"] = {{0.0f, 1.0f}, {0.2f, 1.0f}, {0.4f, 2.0f}, {0.6f, 2.0f}, {0.8f, 3.0f}, {1.0f, 3.0f}};
  beam.tempUp = 12.5f;
  model.lines = {beam};
  kvqSetPvel(113, 1);
  const auto trap = [](const char* from, const char* to, const char* at, const char* end) {
    return std::string("LINELOAD  \"B1\"  \"STORY2\"  TYPE \"TRAPF\" DIR \"GRAV\" LC \"DEAD\" FSTART ") + from + " FEND " +
           to + " RDSTART " + at + " RDEND " + end + "\r\n";
  };
  // A version 1 file heads the section FRAME OBJECT LOADS instead of LINE OBJECT LOADS. The
  // temperature line follows the forces and names the pattern TEMPU, which the load patterns
  // declare under the same parameter 113.
  EXPECT_EQ(kvqtest::E2kWritten(model, kvq::etabs::WriteLineObjectLoads),
            "\r\n$ FRAME OBJECT LOADS\r\n" + trap("1.000000", "1.000000", "0.0000", "0.2000") +
                trap("2.000000", "2.000000", "0.4000", "0.6000") + trap("3.000000", "3.000000", "0.8000", "1.0000") +
                "LINELOAD  \"B1\"  \"STORY2\"  TYPE \"TEMP\"  LC \"TEMPU\"  T 12.500\r\n");
}

kvq::etabs::NodeRec LoadedNode(int id, int story) {
  // A diaphragm of 1 makes an ordinary loaded node. The tests set a negative mark afterwards where
  // they need a master node.
  kvq::etabs::NodeRec node;
  node.id = id;
  node.floor = story;
  node.diaphragm = 1;
  return node;
}

TEST_F(E2kLoadsTest, PointForcesAndSupportDisplacements) {
  EtabsModel model = kvqtest::TwoStoryE2kModel(0);
  kvq::etabs::NodeRec upper = LoadedNode(3000001, 2);
  upper.loads[L"DEAD"] = {{L"FZ", -12.5f}, {L"MX", 0.25f}};
  upper.loads[L"WIND+X"] = {{L"FX", 3.0f}};
  // A temperature among the node loads gives no POINTLOAD line, so the expected text has none for
  // TEMPU.
  upper.loads[L"TEMPU"] = {{L"T", 20.0f}};
  kvq::etabs::NodeRec support = LoadedNode(1, 0);
  // The support carries a force as well as displacements, but the expected text holds just its
  // GROUNDDISP line: the -7 on the base is left out.
  support.loads[L"DEAD"] = {{L"FZ", -7.0f}};
  support.hasDisplacement = 1;
  // The six places are UX, UY, UZ, RX, RY and RZ. An unset one is skipped, so UX 1.25, UZ -3 and
  // RY 0.002 remain, written without the factor 1000 that the forces get.
  support.displacements = {1.25, kvq::etabs::kUnset, -3, kvq::etabs::kUnset, 0.002, kvq::etabs::kUnset};
  kvq::etabs::NodeRec master = LoadedNode(2000009, 1);
  // The negative diaphragm marks this node as a master node, and its force of -1 does not appear
  // in the expected text.
  master.diaphragm = -1;
  master.loads[L"DEAD"] = {{L"FZ", -1.0f}};
  model.usedNodes = {{upper.id, upper}, {support.id, support}, {master.id, master}};
  // The file names points by these numbers and not by the node ids: node 3000001 is written as
  // point "7".
  model.nodePoint = {{upper.id, 7}, {support.id, 2}, {master.id, 9}};
  const std::string head = "\r\n$ POINT OBJECT LOADS\r\n";
  const std::string ground = "POINTLOAD  \"2\"  \"BASE\"  TYPE \"GROUNDDISP\"  LC \"DEAD\"  UX 1.25  UZ -3  RY 0.002\r\n";
  const std::string dead = "POINTLOAD  \"7\"  \"STORY2\"  TYPE \"FORCE\" LC \"DEAD\" FZ -12500.000000 MX 250.000000\r\n";
  const std::string wind = "POINTLOAD  \"7\"  \"STORY2\"  TYPE \"FORCE\" LC \"WIND+X\" FX 3000.000000\r\n";
  // The second argument tells whether the static loads are left out, 0 keeping them. The lambda
  // supplies it, since the helper passes just the output.
  EXPECT_EQ(kvqtest::E2kWritten(model, [](auto& out) { kvq::etabs::WritePointObjectLoads(out, 0); }),
            head + ground + dead + wind);
  // The wind forces on the nodes would count twice if ETABS also computed the wind, so the WIND+X
  // line goes and the DEAD line stays.
  model.options.windMode = 1;
  EXPECT_EQ(kvqtest::E2kWritten(model, [](auto& out) { kvq::etabs::WritePointObjectLoads(out, 0); }),
            head + ground + dead)
      << "ETABS computes the wind";
  EXPECT_EQ(kvqtest::E2kWritten(model, [](auto& out) { kvq::etabs::WritePointObjectLoads(out, 1); }), head + ground)
      << "without the static loads only the displacements";
  // The support is still marked as displaced, but with six unset components there is nothing to
  // state.
  model.usedNodes.at(1).displacements.assign(6, kvq::etabs::kUnset);
  EXPECT_EQ(kvqtest::E2kWritten(model, [](auto& out) { kvq::etabs::WritePointObjectLoads(out, 1); }), head)
      << "no component set, no line";
}

// A rigid floor's master node, which ETABS makes itself, carries no point load in the file; its loads
// are reported with the node.
TEST_F(E2kLoadsTest, TheLoadsOfARigidFloorsMasterNodeAreReported) {
  EtabsModel model = kvqtest::TwoStoryE2kModel(0);
  kvq::etabs::NodeRec master = LoadedNode(2000009, 1);
  // Here the master node is marked through the forced rigid floor, while its diaphragm stays 1.
  // Either mark keeps the force out of the file.
  master.forcedRigidFloor = -1;
  master.loads[L"DEAD"] = {{L"FZ", -1.0f}};
  model.usedNodes = {{master.id, master}};
  model.nodePoint = {{master.id, 9}};
  // Clearing first makes the single line counted below the report of this very writing.
  kvqhost::ClearCommandLine();
  EXPECT_EQ(kvqtest::E2kWritten(model, [](auto& out) { kvq::etabs::WritePointObjectLoads(out, 0); }),
            "\r\n$ POINT OBJECT LOADS\r\n");
  ASSERT_EQ(kvqhost::CommandLineLines().size(), 1u);
  EXPECT_NE(kvqhost::CommandLineLines()[0].find(L"2000009"), std::wstring::npos);
}

// Room 501 of floor 1 (dead 5, live 2, further loads 1.5 dead and 0.5 live) and room 502 of floor 2
// (dead 3); a 120 mm slab of each, of density 2.5, and a wall piece with a face load.
class E2kAreaLoadsTest : public E2kLoadsTest {
 protected:
  void SetUp() override {
    // The base fixture comes first, as its parameter values are the starting point for the area
    // loads too.
    E2kLoadsTest::SetUp();
    kvqhost::BuildingModel host;
    for (int n = 1; n <= 2; ++n) {
      kvqhost::NaturalFloor natural;
      natural.standardFloor = n;
      natural.height = 3000;
      natural.floorId = n;
      natural.tableNo = n;
      host.naturalFloors.push_back(natural);
      kvqhost::StandardFloor standard;
      standard.hostId = n;
      standard.height = 3000;
      host.standardFloors.push_back(standard);
    }
    kvqhost::Room first;
    first.id = 501;
    first.dead = 5;
    first.live = 2;
    // The first number of a pair is the kind of load, 1 for dead and 2 for live. These further
    // loads are written as lines of their own and are not added to the room's 5 and 2.
    first.customLoads = {{1, 1.5}, {2, 0.5}};
    host.standardFloors[0].rooms = {first};
    // The hole on floor 2 repeats the id 501 of the room on floor 1, so an id does not identify a
    // room without its floor. Its dead load of 99 would stand out in the expected values.
    kvqhost::Room hole;
    hole.id = 501;
    hole.hole = true;
    hole.dead = 99;
    kvqhost::Room second;
    second.id = 502;
    second.dead = 3;
    host.standardFloors[1].rooms = {second, hole};
    // The host model is moved away here and must not be used afterwards. ReadModel comes next
    // because the reading works on the installed model.
    kvqhost::InstallBuildingModel(std::move(host), folder.path());
    Get()->ReadModel();
    model = kvqtest::TwoStoryE2kModel(1);
    // The slabs name their material C30, but the density is stored under C30F, the name with which
    // a floor's material is looked up.
    model.materialByName[L"C30F"].density = 2.5;
    model.areas = {Slab(L"S1", 1, 501, 0.5f, 5, 2), Slab(L"S2", 2, 502, 0, 3, 0)};
    kvq::etabs::EtabsArea wall;
    wall.outputName = L"W1";
    wall.story = 1;
    wall.areaKind = 1;
    // A wall's face load is already in the unit of the file and is written as 0.004000, where the
    // loads of a slab are divided by 1000 first.
    wall.faceLoads[L"LIVE"] = 0.004f;
    model.areas.push_back(wall);
  }
  // A floor area with the floor loads its slab carries (its room's, as the reading gives them).
  static kvq::etabs::EtabsArea Slab(const wchar_t* name, int floor, int id, float faceLive, float dead, float live) {
    kvq::etabs::EtabsArea slab;
    slab.outputName = name;
    slab.story = floor;
    slab.areaKind = 2;
    slab.slabKind = 1;
    // The id and the floor together lead to the host's room, from which the further loads are
    // taken. The slab's own dead and live loads are handed in directly.
    slab.hostId = id;
    slab.hostFloor = floor;
    slab.thickness = 120;
    slab.material = L"C30";
    slab.faceLive = faceLive;
    slab.floorDead = dead;
    slab.floorLive = live;
    return slab;
  }
  kvqtest::TempFolder folder{true};
  EtabsModel model;
};

TEST_F(E2kAreaLoadsTest, RoomLoadsWithSelfWeightAndTheSlabsOwnFurtherLoads) {
  model.options.floorLoadMode = 1;
  const auto line = [](const char* area, const char* story, const char* direction, const char* name, const char* value) {
    return std::string("AREALOAD  \"") + area + "\"  \"" + story + "\"  TYPE \"UNIFF\"  DIR \"" + direction +
           "\"  LC \"" + name + "\"  FVAL " + value + "\r\n";
  };
  // 5 + 120 × 2.5 / 100 = 8 kN/m²; 2 + 0.5 live; 3 + 3 on floor 2, which has no further loads.
  const std::string expected = "\r\n$ SHELL OBJECT LOADS\r\n" + line("S1", "STORY1", "GRAV", "DEAD", "0.008000") +
                               line("S1", "STORY1", "GRAV", "LIVE", "0.002500") +
                               line("S1", "STORY1", "GRAV", "DEAD", "0.001500") +
                               line("S1", "STORY1", "GRAV", "LIVE", "0.000500") +
                               line("S2", "STORY2", "GRAV", "DEAD", "0.006000") +
                               line("W1", "STORY1", "3", "LIVE", "0.004000");
  EXPECT_EQ(kvqtest::E2kWritten(model, kvq::etabs::WriteSlabAreaLoads), expected);
  // With the weight left to ETABS the 3 kN/m² of the slab drop out of the sum and 5 / 1000 =
  // 0.005000 remains.
  model.options.massSource = 1;
  EXPECT_NE(kvqtest::E2kWritten(model, kvq::etabs::WriteSlabAreaLoads).find(line("S1", "STORY1", "GRAV", "DEAD", "0.005000")),
            std::string::npos)
      << "ETABS adds the slab's weight itself";
}

TEST_F(E2kAreaLoadsTest, AreaObjectLoadsHoldTemperaturesAndWallFaceLoadsOnly) {
  model.options.version = 1;
  // Both slabs have a temperature, but the expected text holds just the 15 of S2, whose slab kind
  // is 2; the 10 of S1 with kind 1 is not written here. The floor loads of both slabs are absent
  // as well.
  model.areas[1].slabKind = 2;
  model.areas[1].tempUp = 15;
  model.areas[0].tempUp = 10;
  kvqSetPvel(113, 1);
  EXPECT_EQ(kvqtest::E2kWritten(model, kvq::etabs::WriteAreaObjectLoads),
            "\r\n$ AREA OBJECT LOADS\r\n"
            "AREALOAD  \"S2\"  \"STORY2\"  TYPE \"TEMP\"  LC \"TEMPU\"  T 15.000\r\n"
            "  AREALOAD  \"W1\"  \"STORY1\"  TYPE \"UNIFF\"  DIR \"3\"  LC \"LIVE\"  FVAL 0.004000\r\n");
}

}  // namespace e2k_loads
