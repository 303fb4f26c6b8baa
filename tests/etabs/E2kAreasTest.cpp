// The area objects of the .e2k file (connectivities and assigns), the shell properties and the pier
// and spandrel names; a walls-only file passes the checker.
#include "E2kWritten.h"
#include "TempFolder.h"
#include "export/etabs/EtabsReading.h"
#include "host/HostApp.h"
#include "model/DataStore.h"

#include <gtest/gtest.h>

#include <string>

namespace e2k_areas {

using kvq::etabs::EtabsArea;
using kvq::etabs::EtabsModel;

// Builds area objects by hand and checks how they turn into connectivities, assigns, shell
// properties and pier or spandrel names, first writer by writer and last as a whole file through
// the checker. WallPiece and FloorArea give the areas a common property and material, so a test
// sets only what it is about. The wall part decides much of what follows: 1 is written as a pier,
// 2 as a spandrel, and 3 gets neither the pier's mesh nor the coupling factor. Most writers read
// the areas as given, but the whole file needs labels assigned before it is written.
EtabsArea WallPiece(const wchar_t* name, int story, std::array<int, 4> nodes, int part, const wchar_t* label) {
  EtabsArea area;
  area.outputName = name;
  area.story = story;
  area.areaKind = 1;
  area.nodes = nodes;
  area.wallPart = part;
  area.pierSpandrel = label;
  area.property = L"W200C30";
  area.material = L"C30";
  area.thickness = 200;
  return area;
}

// The slab kind decides the shell type: 2 is thick, 3 is thin and 4 is a membrane; 1 is a rigid
// slab and 0 is unset, and these two are left out in most settings. Thickness is not set here, so
// a test that checks it must add it.
EtabsArea FloorArea(const wchar_t* name, int story, int slabKind, const wchar_t* property, std::vector<int> nodes) {
  EtabsArea area;
  area.outputName = name;
  area.story = story;
  area.areaKind = 2;
  area.slabKind = slabKind;
  area.property = property;
  area.material = L"C30";
  area.floorNodes = std::move(nodes);
  return area;
}

// Nodes 1, 2 on the base, 1000001, 1000002 on story 1, 2000001..2000003 on story 2, at points 1 to 7;
// node -5 on "story -1".
void PutNodes(EtabsModel& model) {
  int point = 1;
  // A node number holds its floor in the millions: 2000003 / 1'000'000 is 2, and 1 and 2 give 0,
  // the base.
  for (const int node : {1, 2, 1000001, 1000002, 2000001, 2000002, 2000003}) {
    model.allNodes[node].floor = node / 1'000'000;
    model.nodePoint[node] = point++;
  }
  // This node gets a floor but no point, so a corner on it is written as point "0".
  model.allNodes[-5].floor = -1;
}

// The four numbers after a wall's corners are its story less the floor of each corner. W1 on story
// 2 has its lower corners on floor 1 and its upper ones on floor 2, hence 1 1 0 0; W2 reaches down
// to the base, hence 2 2 0 0. Floors get zeros throughout, even S2, whose corners lie on different
// floors.
TEST(E2kAreaConnectivities, WallCornersCountTheStoriesBelowAndFloorsTheirCorners) {
  EtabsModel model;
  PutNodes(model);
  model.areas.push_back(WallPiece(L"W1", 2, {1000001, 1000002, 2000002, 2000001}, 1, L""));
  model.areas.push_back(WallPiece(L"W2", 2, {1, 2, 2000002, 2000001}, 3, L""));
  model.areas.push_back(FloorArea(L"S1", 2, 3, L"T3", {2000001, 2000002, 2000003}));
  // The ramp flag changes only the word FLOOR to RAMP; the corners are written alike.
  model.areas.back().isRamp = 1;
  model.areas.push_back(FloorArea(L"S2", -1, 2, L"T6", {1, 2, -5}));
  model.areas.push_back(FloorArea(L"S3", 2, 1, L"RIG", {2000001, 2000002, 2000003}));
  model.areas.push_back(FloorArea(L"S4", 2, 0, L"", {2000001, 2000002, 2000003}));
  // A corner the node reading never saw is on the base.
  model.areas.push_back(WallPiece(L"W3", 1, {1, 77, 1000002, 1000001}, 3, L""));
  // The same label on another story is defined once, by its first area.
  model.areas.push_back(WallPiece(L"W1", 1, {1, 2, 1000002, 1000001}, 1, L""));
  // Kept apart from the line of W3 because the areas come out in the order of the list: S3 and S4,
  // when they are written, stand between the two parts.
  const std::string elastic =
      "\r\n$ AREA CONNECTIVITIES\r\n"
      "AREA \"W1\" PANEL  \"4\" \"3\"  \"4\"  \"6\" \"5\" 1 1 0 0\r\n"
      "AREA \"W2\" PANEL  \"4\" \"1\"  \"2\"  \"6\" \"5\" 2 2 0 0\r\n"
      "AREA \"S1\"  RAMP  \"3\" \"5\" \"6\" \"7\" 0 0 0\r\n"
      "AREA \"S2\"  FLOOR  \"3\" \"1\" \"2\" \"0\" 0 0 0\r\n";
  const std::string wallOnBase = "AREA \"W3\" PANEL  \"4\" \"1\"  \"0\"  \"4\" \"3\" 1 1 0 0\r\n";
  EXPECT_EQ(kvqtest::E2kWritten(model, kvq::etabs::WriteAreaConnectivities), elastic + wallOnBase);
  // PutNodes never made node 77, so this entry comes from the writing: an unknown corner ends up
  // in allNodes on floor 0, which is why W3 on story 1 counts one story down to it.
  EXPECT_EQ(model.allNodes.count(77), 1u);
  // With the floor loads on the slabs the rigid and unset slabs are areas too.
  model.options.floorLoadMode = 1;
  EXPECT_EQ(kvqtest::E2kWritten(model, kvq::etabs::WriteAreaConnectivities),
            elastic + "AREA \"S3\"  FLOOR  \"3\" \"5\" \"6\" \"7\" 0 0 0\r\n" +
                "AREA \"S4\"  FLOOR  \"3\" \"5\" \"6\" \"7\" 0 0 0\r\n" + wallOnBase);
}

class E2kAreaAssigns : public ::testing::Test {
 protected:
  // The three mesh sizes differ so that a mix-up shows: 1000 may appear only on the pier W1, 800
  // only on the slab S1, and the 0 for wall beams has to give NOMESH.
  void SetUp() override {
    model.options.wallColumnMeshSize = 1000;
    model.options.wallBeamMeshSize = 0;
    model.options.slabMeshSize = 800;
    model.areas.push_back(WallPiece(L"W1", 1, {}, 1, L"WC3"));
    model.areas.push_back(WallPiece(L"W2", 1, {}, 2, L"WB1"));
    model.areas.back().couplingFactor = 0.6f;
    model.areas.push_back(WallPiece(L"W3", 1, {}, 3, L""));
    model.areas.push_back(WallPiece(L"W4", 2, {}, 2, L"WB2"));  // factor 1, special factors unset
    // -1 means unset for both factors, so W4 must get no line of modifiers in any of the models
    // below.
    model.areas.back().bendingFactor = -1.0f;
    model.areas.back().membraneFactor = -1.0f;
    model.areas.push_back(FloorArea(L"S1", 1, 2, L"T6", {}));
    model.areas.push_back(FloorArea(L"S2", 1, 4, L"TM", {}));
    model.areas.push_back(FloorArea(L"S3", 1, 1, L"RIG", {}));
  }
  // The code type belongs to the host and outlives the fixture. One test below changes it, and the
  // spandrel factors of later tests depend on it.
  void TearDown() override { kvqhost::SetBuildingCodeType(0); }
  EtabsModel model;
};

// The section and mesh lines, the same for the basic and the coupling beam model. The rigid slab
// S3 has none.
constexpr char kAssigns[] =
    "\r\n$ AREA ASSIGNS\r\n"
    "AREAASSIGN  \"W1\"  \"STORY1\" SECTION \"W200C30\" OBJMESHTYPE \"AUTOMESH\"  MAXMESHSIZE \"1000\"  "
    "ADDRESTRAINT \"YES\"  PIER \"WC3\"\r\n"
    "AREAASSIGN  \"W2\"  \"STORY1\" SECTION \"W200C30\" OBJMESHTYPE \"NOMESH\"  ADDRESTRAINT \"YES\"  "
    "SPANDREL \"WB1\"\r\n"
    "AREAASSIGN  \"W3\"  \"STORY1\" SECTION \"W200C30\" OBJMESHTYPE \"NOMESH\"  ADDRESTRAINT \"YES\"\r\n"
    "AREAASSIGN  \"W4\"  \"STORY2\" SECTION \"W200C30\" OBJMESHTYPE \"NOMESH\"  ADDRESTRAINT \"YES\"  "
    "SPANDREL \"WB2\"\r\n"
    "AREAASSIGN  \"S1\"  \"STORY1\" SECTION \"T6\"  OBJMESHTYPE \"AUTOMESH\"  MESHAT \"BEAMS\"  MESHAT \"WALLS\"  "
    "MAXMESHSIZE \"800\"\r\n"
    "AREAASSIGN  \"S2\"  \"STORY1\" SECTION \"TM\"  OBJMESHTYPE \"NOMESH\"\r\n";

TEST_F(E2kAreaAssigns, TheBasicModelHasSectionsMeshesAndLabelsButNoModifiers) {
  EXPECT_EQ(kvqtest::E2kWritten(model, kvq::etabs::WriteAreaAssigns, 1), kAssigns);
}

// Only W2 has a factor other than 1, so the expected text is the basic one with a single line put
// in. It belongs straight after the section line of W2, which is just before W3.
TEST_F(E2kAreaAssigns, TheCouplingBeamModelReducesTheSpandrels) {
  const std::string reduced = "AREAASSIGN  \"W2\"  \"STORY1\"  PROPMODM11 0.6 PROPMODM22 0.6 PROPMODM12 0.6  "
                              "PROPMODF11 0.6 PROPMODF22 0.6 PROPMODF12 0.6\r\n";
  std::string expected = kAssigns;
  const std::size_t afterW2 = expected.find("AREAASSIGN  \"W3\"");
  EXPECT_EQ(kvqtest::E2kWritten(model, kvq::etabs::WriteAreaAssigns, 2),
            expected.substr(0, afterW2) + reduced + expected.substr(afterW2));
}

TEST_F(E2kAreaAssigns, SpandrelFactorsMultiplyUnderCodeTypeZeroAndReplaceOtherwise) {
  struct Case {
    int codeType;
    int part;
    const char* modifiers;
  };
  // Membrane factor 0.5, bending factor 1 (unset), coupling factor 0.6.
  const Case cases[] = {
      {0, 2, "  PROPMODM11 0.3 PROPMODM22 0.3 PROPMODM12 0.3  PROPMODF11 0.6 PROPMODF22 0.6 PROPMODF12 0.6"},
      {1, 2, "  PROPMODM11 0.6 PROPMODM22 0.6 PROPMODM12 0.6  PROPMODF11 0.6 PROPMODF22 0.6 PROPMODF12 0.6"},
      {1, 1, "  PROPMODM11 0.5 PROPMODM22 0.5 PROPMODM12 0.5"},  // a pier keeps its own factors
      {0, 3, "  PROPMODM11 0.5 PROPMODM22 0.5 PROPMODM12 0.5"},
  };
  for (const Case& c : cases) {
    kvqhost::SetBuildingCodeType(c.codeType);
    EtabsModel one;
    one.areas.push_back(WallPiece(L"W9", 1, {}, c.part, L"WX"));
    one.areas.back().couplingFactor = 0.6f;
    // The sign is dropped in the result: -0.5 is written as 0.5.
    one.areas.back().membraneFactor = -0.5f;
    const std::string written = kvqtest::E2kWritten(one, kvq::etabs::WriteAreaAssigns, 3);
    // W9 also has a section line with the same beginning, so the search includes PROPMOD. Taking
    // everything from there to the end also proves that nothing follows the modifiers.
    const std::size_t line = written.rfind("AREAASSIGN  \"W9\"  \"STORY1\"  PROPMOD");
    ASSERT_NE(line, std::string::npos) << c.codeType << " " << c.part;
    EXPECT_EQ(written.substr(line), std::string("AREAASSIGN  \"W9\"  \"STORY1\"") + c.modifiers + "\r\n")
        << c.codeType << " " << c.part;
  }
}

// Holds one area for each rule of the property writers: two walls, one of them with thickness 0, a
// repeated name, and one slab of each kind from 0 to 4. The walls and slabs are deliberately not
// in the order of their names.
EtabsModel ShellModel() {
  EtabsModel model;
  model.areas.push_back(WallPiece(L"W1", 1, {}, 1, L""));
  model.areas.push_back(WallPiece(L"W2", 1, {}, 1, L""));
  model.areas.back().property = L"W0C30";
  model.areas.back().thickness = 0;
  const auto floor = [&](int slabKind, const wchar_t* property, int thickness) {
    model.areas.push_back(FloorArea(L"S", 1, slabKind, property, {}));
    model.areas.back().thickness = thickness;
  };
  floor(2, L"T6", 150);
  floor(2, L"T6", 180);  // the first area of a name decides
  floor(3, L"T3", 100);
  floor(1, L"RIG", 90);
  floor(0, L"X", 70);
  floor(4, L"TM", 120);
  return model;
}

// The properties come out sorted by name, so W0C30 precedes W200C30 although it was added later. A
// thickness of 0 is written as 1, T6 keeps the 150 of its first area, and RIG and X are left out.
// With masses from loads the slabs take the material C30F while the walls stay with C30.
TEST(E2kShellProperties, WallAndSlabBlocksOfA2013File) {
  EtabsModel model = ShellModel();
  model.options.massSource = 1;
  EXPECT_EQ(kvqtest::E2kWritten(model, kvq::etabs::WriteWallAndSlabProperties),
            "\r\n$ WALL PROPERTIES\r\n"
            "SHELLPROP  \"W0C30\"  PROPTYPE  \"Wall\"  MATERIAL \"C30\"  MODELINGTYPE \"ShellThin\"  WALLTHICKNESS 1\r\n"
            "SHELLPROP  \"W200C30\"  PROPTYPE  \"Wall\"  MATERIAL \"C30\"  MODELINGTYPE \"ShellThin\"  "
            "WALLTHICKNESS 200\r\n"
            "\r\n$ SLAB PROPERTIES\r\n"
            "SHELLPROP  \"T3\"  PROPTYPE  \"Slab\"  MATERIAL \"C30F\"  MODELINGTYPE \"ShellThin\"  SLABTYPE \"Slab\"  "
            "SLABTHICKNESS 100\r\n"
            "SHELLPROP  \"T6\"  PROPTYPE  \"Slab\"  MATERIAL \"C30F\"  MODELINGTYPE \"ShellThick\"  SLABTYPE \"Slab\"  "
            "SLABTHICKNESS 150\r\n"
            "SHELLPROP  \"TM\"  PROPTYPE  \"Slab\"  MATERIAL \"C30F\"  MODELINGTYPE \"Membrane\"  SLABTYPE \"Slab\"  "
            "SLABTHICKNESS 120\r\n");
  // Without areas both headings are still written.
  EtabsModel empty;
  EXPECT_EQ(kvqtest::E2kWritten(empty, kvq::etabs::WriteWallAndSlabProperties),
            "\r\n$ WALL PROPERTIES\r\n\r\n$ SLAB PROPERTIES\r\n");
}

// Walls and slabs share one list sorted by name, and each thickness is written twice, as TM and as
// TB. Floor loads left on the slabs bring in the rigid slab as a membrane and change the slab
// material to C30F; the unset slab X stays out even then.
TEST(E2kShellProperties, OneBlockOfA92FileWithRigidSlabsWhenFloorLoadsStayOnThem) {
  EtabsModel model = ShellModel();
  model.options.floorLoadMode = 1;
  EXPECT_EQ(kvqtest::E2kWritten(model, kvq::etabs::WriteWallSlabDeckProperties),
            "\r\n$ WALL/SLAB/DECK PROPERTIES\r\n"
            "SHELLPROP  \"RIG\"  MATERIAL \"C30F\"  PROPTYPE \"SLAB\"  TYPE \"MEMBRANE\"  PLATETYPE \"THIN\"  TM 90  TB 90\r\n"
            "SHELLPROP  \"T3\"  MATERIAL \"C30F\"  PROPTYPE \"SLAB\"  TYPE \"SHELL\"  PLATETYPE \"THIN\"  TM 100  TB 100\r\n"
            "SHELLPROP  \"T6\"  MATERIAL \"C30F\"  PROPTYPE \"SLAB\"  TYPE \"SHELL\"  PLATETYPE \"THICK\"  TM 150  TB 150\r\n"
            "SHELLPROP  \"TM\"  MATERIAL \"C30F\"  PROPTYPE \"SLAB\"  TYPE \"MEMBRANE\"  PLATETYPE \"THIN\"  TM 120  TB 120\r\n"
            "SHELLPROP  \"W0C30\"  MATERIAL \"C30\"  PROPTYPE \"WALL\"  TYPE \"SHELL\"  PLATETYPE \"THIN\"  TM 1  TB 1\r\n"
            "SHELLPROP  \"W200C30\"  MATERIAL \"C30\"  PROPTYPE \"WALL\"  TYPE \"SHELL\"  PLATETYPE \"THIN\"  TM 200  "
            "TB 200\r\n");
  // Masses of the analysis model and floor loads onto the beams: slabs keep their material, no rigid slab.
  model.options.floorLoadMode = 0;
  const std::string written = kvqtest::E2kWritten(model, kvq::etabs::WriteWallSlabDeckProperties);
  EXPECT_EQ(written.find("\"RIG\""), std::string::npos);
  EXPECT_NE(written.find("SHELLPROP  \"T6\"  MATERIAL \"C30\"  PROPTYPE"), std::string::npos);
}

TEST(E2kPierSpandrelNames, WallColumnsThenWallBeamsThenFrameSpandrelsThenLabelsNoTableHolds) {
  CPDataSS store;
  // Naming the key is enough to create the entry, and the name is made from the key. 5 is entered
  // before 2, yet WC2 is expected first.
  store.wallColumns[5];
  store.wallColumns[2];
  store.wallBeams[1];
  EtabsModel model;
  const std::string header = "\r\n$ PIER/SPANDREL NAMES \r\n";
  EXPECT_EQ(kvqtest::E2kWritten(model, kvq::etabs::WritePierSpandrelNames), header);
  kvq::etabs::ReadPierSpandrelNames(model, store);
  EXPECT_EQ(model.pierNames, (std::vector<std::wstring>{L"WC2", L"WC5", L"WB1"}));
  // The letters at the front of a name decide between PIERNAME and SPANDRELNAME, so this one gets
  // no line at all.
  model.pierNames.push_back(L"XY1");  // neither a pier nor a spandrel
  model.spandrelNames = {L"VB7"};
  // Labels found only on areas are added at the end, each once: WC9 stands on two pieces and gives
  // one line, WB1 is in the table already, and the empty label of W5 gives nothing.
  model.areas.push_back(WallPiece(L"W1", 1, {}, 1, L"WC9"));  // not in the table
  model.areas.push_back(WallPiece(L"W2", 1, {}, 1, L"WC9"));
  model.areas.push_back(WallPiece(L"W3", 1, {}, 2, L"WB1"));
  model.areas.push_back(WallPiece(L"W4", 1, {}, 3, L"WB4"));
  model.areas.push_back(WallPiece(L"W5", 1, {}, 3, L""));
  EXPECT_EQ(kvqtest::E2kWritten(model, kvq::etabs::WritePierSpandrelNames),
            header +
                "PIERNAME  \"WC2\"\r\n"
                "PIERNAME  \"WC5\"\r\n"
                "SPANDRELNAME  \"WB1\"\r\n"
                "SPANDRELNAME  \"VB7\"\r\n"
                "PIERNAME  \"WC9\"\r\n"
                "SPANDRELNAME  \"WB4\"\r\n");
}

TEST(E2kAreas, AWallsOnlyFilePassesTheChecker) {
  kvqtest::TempFolder project{true};
  for (int version : {0, 1}) {
    EtabsModel model = kvqtest::TwoStoryE2kModel(version);
    model.options.wallColumnMeshSize = 500;
    model.points[{0, 0, 0}] = 1;
    model.points[{60000, 0, 0}] = 2;
    model.points[{90000, 0, 0}] = 3;
    // The last digit is the point, so 2, 1000002 and 2000002 are one point on three levels. Pieces
    // above one another therefore have the same corners, which lets them share an object.
    for (const int node : {1, 2, 3, 1000001, 1000002, 1000003, 2000001, 2000002, 2000003}) {
      model.allNodes[node].floor = node / 1'000'000;
      model.nodePoint[node] = node % 10;
    }
    model.pierNames = {L"WC1", L"WB1"};
    // The same wall on both stories (W1), and beside it a spandrel on story 2 over an unlabelled
    // piece on story 1 (both W2): two objects, four assigns.
    model.areas.push_back(WallPiece(L"", 1, {1, 2, 1000002, 1000001}, 1, L"WC1"));
    model.areas.push_back(WallPiece(L"", 2, {1000001, 1000002, 2000002, 2000001}, 1, L"WC1"));
    model.areas.push_back(WallPiece(L"", 2, {1000002, 1000003, 2000003, 2000002}, 2, L"WB1"));
    model.areas.push_back(WallPiece(L"", 1, {2, 3, 1000003, 1000002}, 3, L""));
    // The pieces were made with empty names; the labels have to be there before the file is
    // written, since both the connectivities and the assigns refer to them.
    kvq::etabs::AssignObjectLabels(model);
    const kvqtest::e2k::E2kFile read = kvqtest::CheckedE2kFile(model, project.path());
    EXPECT_EQ(read.Lines("AREA").size(), 2u);
    EXPECT_EQ(read.Lines("AREAASSIGN").size(), 4u);
    // All four pieces have the property W200C30, so it is defined once.
    EXPECT_EQ(read.Lines("SHELLPROP").size(), 1u);
  }
}

}  // namespace e2k_areas
