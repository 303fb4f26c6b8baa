/*
 * Turns building model documents in JSON into the host's model and checks that faulty ones are
 * refused with the place of the fault. OpenBuildingModel takes a folder, fills a model shared by
 * the whole process and reports failure by its return value and an error text carrying the file
 * name. ReadBuildingModelText takes the text itself, returns a separate model and throws
 * ModelError, whose text starts at the place. The table of broken cases changes one value of a
 * valid fixture at a time and opens the result over a good project, which must stay open. Closing
 * the shared model after each test keeps the tests independent.
 */
#include "BuildingFixtures.h"

#include "building/HostModel.h"
#include "building/KvqFloors.h"
#include "building/ModelError.h"
#include "building/ModelReader.h"
#include "host/Project.h"

#include <gtest/gtest.h>

#include <array>

#include <ostream>

using nlohmann::json;
using namespace buildingtest;

namespace {

// The base of all tests here, for the sake of its TearDown: OpenModel() takes no handle, so a
// model left open by one test would still be there for the next. ASyntaxErrorNamesLineAndColumn
// relies on this when it expects no model to be open after a refused one.
class ModelReaderTest : public ::testing::Test {
 protected:
  // Runs after a failed assertion too, so an early return from a test body still leaves no project
  // behind.
  void TearDown() override {
    // The text is needed for the call but not looked at, because tests that use
    // ReadBuildingModelText alone, or whose open is refused, come here with nothing open.
    std::string error;
    kvqhost::CloseBuildingModel(error);
  }
};

// Numbers in the model count from 1 while the vectors count from 0: natural floor 3 is
// naturalFloors[2], and its standardFloor of 2 means standardFloors[1]. A lookup by such a number
// has to subtract 1.
TEST_F(ModelReaderTest, ReadsTheFixtureInTheHostsNumberingAndUnits) {
  std::string error;
  ASSERT_TRUE(kvqhost::OpenBuildingModel(TwoStandardFloors(), error)) << error;
  const kvqhost::BuildingModel& model = kvqhost::OpenModel();
  EXPECT_EQ(model.projectName, L"two-standard-floors");
  ASSERT_EQ(model.naturalFloors.size(), 3u);
  EXPECT_EQ(model.naturalFloors[2].standardFloor, 2);
  // The base is an elevation in metres, whereas storey heights are in millimetres, as the messages
  // of the broken cases show. Adding a height to a base therefore needs a division by 1000.
  EXPECT_DOUBLE_EQ(model.naturalFloors[2].base, 6.3);
  EXPECT_EQ(model.naturalFloors[2].floorId, 3);  // defaults to the natural floor number
  ASSERT_EQ(model.standardFloors.size(), 2u);
  const auto& floor = model.standardFloors[0];
  EXPECT_EQ(floor.joints.size(), 6u);
  EXPECT_EQ(floor.axes[2].first, -2);  // an arc axis keeps minus its centre joint
  EXPECT_EQ(floor.openings.size(), 1u);
  // The document nests openings inside their wall, while the model keeps one list per floor, so
  // each opening has to carry its wall's number. The opening at walls/0/openings/0 comes out with
  // wall 1.
  EXPECT_EQ(floor.openings[0].wall, 1);
  EXPECT_EQ(floor.openings[0].grid, 5);
  // A slab's members are given by entity id, not by their number in a list, so neither value may
  // be used as an index.
  EXPECT_EQ(floor.midSlabs[0].memberIds, (std::vector<std::int32_t>{3001, 3005}));
  // The document's keys are text, as in "/parameters/605", but the map is keyed by integer. A
  // parameter that was not read makes at() throw, which fails the test instead of adding an empty
  // entry.
  EXPECT_EQ(model.parameters.at(602).intTable, (std::vector<std::int32_t>{3, 1, 1, 2}));
}

// The folder has a random-free role here: the name must come from the file, with ".building.json"
// cut off. The Chinese characters also show that the name survives the way from the file system to
// wide characters.
TEST_F(ModelReaderTest, ProjectNameComesFromTheDocumentsName) {
  kvqtest::TempFolder folder;
  kvqtest::WriteBytes(folder / "办公楼.building.json", FixtureDocument().dump());
  std::string error;
  ASSERT_TRUE(kvqhost::OpenBuildingModel(folder.path(), error)) << error;
  std::vector<wchar_t> name(512);
  // The capacity goes in by pointer and equals the buffer's length in characters; the two must be
  // changed together.
  int capacity = 512;
  ASSERT_GT(kvqGetPrjName(name.data(), &capacity), 0);
  std::wstring path(name.data());
  // The function gives a path, of which the part after the last backslash is compared. With no
  // backslash rfind gives npos, and npos + 1 wraps to 0, so the whole string would be compared.
  EXPECT_EQ(path.substr(path.rfind(L'\\') + 1), L"办公楼");
}

// The folder is opened without naming a file, so exactly one model has to be found in it. Neither
// none nor two leaves a clear choice.
TEST_F(ModelReaderTest, AFolderWithoutOrWithTwoModelsIsRefused) {
  kvqtest::TempFolder empty;
  std::string error;
  EXPECT_FALSE(kvqhost::OpenBuildingModel(empty.path(), error));
  EXPECT_NE(error.find("no building model"), std::string::npos) << error;

  kvqtest::TempFolder two;
  // Both files hold an empty object, which is no valid model either. Expecting the message about
  // their number shows that the files are counted before their content is judged.
  kvqtest::WriteBytes(two / "a.building.json", "{}");
  kvqtest::WriteBytes(two / "b.building.json", "{}");
  // The error string still holds the first refusal, so the check below also shows that a later
  // failure puts its own text there.
  EXPECT_FALSE(kvqhost::OpenBuildingModel(two.path(), error));
  EXPECT_NE(error.find("more than one building model"), std::string::npos) << error;
}

// One way to spoil the fixture: the value at a JSON pointer is replaced, added or removed, and the
// refusal must then contain the message. The place in the message can differ from the pointer,
// since a fault may show up elsewhere, as when a joint moved onto its neighbour is reported at the
// grid line between them.
struct BrokenCase {
  const char* what;
  const char* pointer;  // the value changed
  // Null stands for removing the field, so a case cannot put a JSON null into the document.
  json value;
  // Compared as a part of the error, so it may stop early, as "opening section 3" does. It has to
  // begin with the place, because the file name is put directly before it.
  const char* message;  // expected in the error, with the place
};

// A case prints as what it breaks, so that test lists are the same in every build.
void PrintTo(const BrokenCase& c, std::ostream* out) { *out << c.what; }

// Takes the closing of the model from ModelReaderTest and GetParam() from the parameter interface,
// so that each case runs as a test of its own with a fresh start.
class BrokenModelTest : public ModelReaderTest, public ::testing::WithParamInterface<BrokenCase> {};

// The good project is opened first and the broken one over it. A reader that filled the shared
// model while still checking would pass the message check but fail the ones after it.
TEST_P(BrokenModelTest, IsRefusedWithItsPlaceAndLeavesTheOpenProjectAsItWas) {
  std::string error;
  ASSERT_TRUE(kvqhost::OpenBuildingModel(TwoStandardFloors(), error)) << error;
  // Makes floor 2 current, so that the check of the current floor at the end covers the user's
  // position in the project as well as the model's data.
  kvqRedlyr(2);

  const BrokenCase& c = GetParam();
  json document = FixtureDocument();
  // A missing field is tested by erasing the last key of the pointer from its parent: for
  // "/standardFloors/0/beams/4/grid", "grid" is erased from beam 4. The parent must be an object,
  // as erasing by key throws on an array. In the other branch, assigning through the pointer adds
  // a key that is not there yet, which is how "grdi" and "/libraries" get in.
  if (c.value.is_null())
    document[json::json_pointer(c.pointer).parent_pointer()].erase(json::json_pointer(c.pointer).back());
  else
    document[json::json_pointer(c.pointer)] = c.value;
  kvqtest::TempFolder folder;
  // The json type keeps its keys sorted, so the written order is alphabetical and not that of the
  // fixture. Of two equal ids the reader still reports the beam against the joint, although
  // "beams" stands before "joints" in the text.
  WriteProject(folder, document.dump(1));

  EXPECT_FALSE(kvqhost::OpenBuildingModel(folder.path(), error));
  // The file name, the place and the reason have to follow one another without a gap, so a right
  // reason at a wrong place fails.
  EXPECT_NE(error.find(std::string("project.building.json: ") + c.message), std::string::npos) << error;
  // The project open before is untouched.
  EXPECT_EQ(kvqhost::OpenModel().projectName, L"two-standard-floors");
  EXPECT_EQ(kvqhost::ProjectFolder(), TwoStandardFloors());
  // The tables hold pointers that kvqGetLayer sets, hence the dereferences below. They are fetched
  // after the refused open, so they show the state it left.
  LayerTables tables;
  kvqGetLayer(&tables);
  EXPECT_EQ(*tables.currentFloor, 2);
  EXPECT_EQ(*tables.naturalCount, 3);
}

// Several values sit just past a limit worked out from the fixture. The opening is 1000 wide and
// 2100 high in a wall 6000 long and 3000 high: position 5001 reaches 6001, and sill 1000 reaches
// 3100. Of the three overlapping openings the spans are 2500 to 3500, 0 to 1000 and 3400 to 4400,
// so the third meets the first, named opening 1, although it is not the one listed before it. A
// topj of -3100 puts the wall's top at 3000 - 3100 = -100. Changing the fixture's sizes means
// reworking these messages.
INSTANTIATE_TEST_SUITE_P(
    Cases, BrokenModelTest,
    ::testing::Values(
        BrokenCase{"joint", "/standardFloors/0/grids/2/j", 7,
                   "/standardFloors/0/grids/2/j: joint 7 does not exist (standard floor 1 has 6)"},
        BrokenCase{"grid", "/standardFloors/1/beams/3/grid", 9,
                   "/standardFloors/1/beams/3/grid: grid 9 does not exist (standard floor 2 has 4)"},
        BrokenCase{"section", "/standardFloors/0/columns/5/sect", 2,
                   "/standardFloors/0/columns/5/sect: column section 2 does not exist"},
        BrokenCase{"wall section", "/standardFloors/0/walls/1/sect", 0,
                   "/standardFloors/0/walls/1/sect: wall section 0 does not exist"},
        BrokenCase{"opening section", "/standardFloors/0/walls/0/openings/0/sect", 3,
                   "/standardFloors/0/walls/0/openings/0/sect: opening section 3"},
        BrokenCase{"related wall", "/standardFloors/0/wallBeamRelations",
                   json::array({{{"beam", 1}, {"first", {9}}, {"second", json::array()}, {"length", 900}}}),
                   "/standardFloors/0/wallBeamRelations/0/first/0: wall 9 does not exist"},
        BrokenCase{"floor", "/naturalFloors/1/std", 3,
                   "/naturalFloors/1/std: standard floor 3 does not exist (the project has 2)"},
        BrokenCase{"calculation length upside down", "/standardFloors/0/columns/0/calcLengths",
                   json::array({json::array({json::array({1000, 2000, 1.0})})}),
                   "/standardFloors/0/columns/0/calcLengths/0/0: the top of a segment lies below its bottom"},
        BrokenCase{"calculation length coefficient", "/standardFloors/0/columns/0/calcLengths",
                   json::array({json::array(), json::array({json::array({3000, 0, 0})})}),
                   "/standardFloors/0/columns/0/calcLengths/1/0/2: a coefficient must be above 0"},
        BrokenCase{"calculation length lists", "/standardFloors/0/columns/0/calcLengths",
                   json::array({json::array(), json::array(), json::array(), json::array(), json::array()}),
                   "/standardFloors/0/columns/0/calcLengths: at most 4 lists are expected"},
        BrokenCase{"reduction factors", "/loadCases",
                   json::array({{{"code", 10001}, {"kind", 2}, {"reduction", {0.5, 0.7, 0.9}}}}),
                   "/loadCases/0/reduction: 2 values are expected: f1, f2"},
        BrokenCase{"room edge", "/standardFloors/0/rooms/1/edges/2", 8,
                   "/standardFloors/0/rooms/1/edges/2: grid 8 does not exist"},
        BrokenCase{"member load", "/memberLoads/1/no", 6,
                   "/memberLoads/1/no: member 6 does not exist (its kind on standard floor 1 has 5)"},
        BrokenCase{"duplicate id", "/standardFloors/1/beams/2/id", 1004,
                   "/standardFloors/1/beams/2/id: duplicate entity id 1004 (also at /standardFloors/0/joints/3/id)"},
        BrokenCase{"duplicate id in one list", "/standardFloors/0/joints/4/id", 1002,
                   "/standardFloors/0/joints/4/id: duplicate entity id 1002 (also at /standardFloors/0/joints/1/id)"},
        BrokenCase{"duplicate id in the last list read", "/standardFloors/1/beams/3/id", 11001,
                   "/standardFloors/1/beams/3/id: duplicate entity id 11001 (also at /standardFloors/1/joints/0/id)"},
        BrokenCase{"duplicate of an id on the floor above", "/standardFloors/0/midSlabs/0/id", 14003,
                   "/standardFloors/1/columns/2/id: duplicate entity id 14003 (also at /standardFloors/0/midSlabs/0/id)"},
        BrokenCase{"non-number", "/standardFloors/0/joints/1/x", "6000",
                   "/standardFloors/0/joints/1/x: a number is expected, found a string"},
        BrokenCase{"non-integer", "/standardFloors/0/beams/0/grid", 1.5,
                   "/standardFloors/0/beams/0/grid: an integer is expected, found 1.5"},
        BrokenCase{"missing field", "/standardFloors/0/beams/4/grid", nullptr,
                   "/standardFloors/0/beams/4: the field \"grid\" is missing"},
        BrokenCase{"unknown field", "/standardFloors/0/beams/0/grdi", 2,
                   "/standardFloors/0/beams/0/grdi: unknown field \"grdi\""},
        BrokenCase{"unknown list", "/standardFloors/0/beems", json::array({json::object()}),
                   "/standardFloors/0/beems: unknown field \"beems\""},
        BrokenCase{"parameter", "/parameters/605", json::object({{"float", "2"}}),
                   "/parameters/605/float: a number is expected"},
        BrokenCase{"property", "/properties/0/type", 4, "/properties/0/type: unknown property type 4"},
        BrokenCase{"int property beyond the int range", "/properties/0/values/0", 2147483648.0,
                   "/properties/0/values/0: an integer from -2147483648 to 2147483647 is expected, found "
                   "2147483648.0"},
        BrokenCase{"parameters as a list", "/parameters", json::array({json::object()}),
                   "/parameters: an object is expected, found an array"},
        BrokenCase{"parameters as an empty list", "/parameters", json::array(),
                   "/parameters: an object is expected, found an array"},
        BrokenCase{"relations as a list", "/relations", json::array({1}),
                   "/relations: an object is expected, found an array"},
        BrokenCase{"version", "/version", 2, "/version: unknown format version 2 (this program reads version 1)"},
        BrokenCase{"format", "/format", "something-else", "/format: not a building model"},
        BrokenCase{"no storeys", "/naturalFloors", json::array(), "/naturalFloors: the building has no storeys"},
        BrokenCase{"storey height 0", "/naturalFloors/1/height", 0,
                   "/naturalFloors/1/height: a storey height must be above 0 mm, found 0"},
        BrokenCase{"negative storey height", "/naturalFloors/2/height", -3300,
                   "/naturalFloors/2/height: a storey height must be above 0 mm, found -3300"},
        BrokenCase{"standard floor height", "/standardFloors/1/height", -1,
                   "/standardFloors/1/height: a storey height must be above 0 mm, found -1"},
        BrokenCase{"float parameter beyond the float range", "/parameters/605/float", 1e300,
                   "/parameters/605/float: the number 1e+300 is beyond the float range"},
        BrokenCase{"float table entry beyond the float range", "/parameters/334/floats", json::array({2, -3.5e38}),
                   "/parameters/334/floats/1: the number -3.5e+38 is beyond the float range"},
        BrokenCase{"grid on one joint", "/standardFloors/0/grids/0/j", 1,
                   "/standardFloors/0/grids/0: a grid line of zero length (joints 1 and 1 are at one point)"},
        BrokenCase{"grid between coincident joints", "/standardFloors/0/joints/1/x", 0,
                   "/standardFloors/0/grids/0: a grid line of zero length (joints 1 and 2 are at one point)"},
        BrokenCase{
            "library member on another floor", "/libraries",
            json::parse(R"({"transferred": [{"floor": 2, "member": 3001, "case": 1, "record": [1, 2, 0, 0, 0, 0]}]})"),
            "/libraries/transferred/0/member: entity 3001 is no beam or wall of natural floor 2"},
        BrokenCase{"library record size", "/libraries",
                   json::parse(R"({"transferred": [{"floor": 1, "member": 3001, "case": 1, "record": [1, 2]}]})"),
                   "/libraries/transferred/0/record: 6 values are expected"},
        BrokenCase{"structural records", "/libraries",
                   json::parse(R"({"structural": {"members": [{"floor": 1, "member": 3001, "case": 1, "records":
                     [[1,0,0,0,0],[1,0,0,0,0],[1,0,0,0,0],[1,0,0,0,0],[1,0,0,0,0],[1,0,0,0,0]]}]}})"),
                   "/libraries/structural/members/0/records: at most 5 records are expected, found 6"},
        BrokenCase{"structural case", "/libraries",
                   json::parse(R"({"structural": {"members": [{"floor": 1, "member": 5001, "case": 3}]}})"),
                   "/libraries/structural/members/0/case: load case 1 or 2 is expected"},
        BrokenCase{"library floor table", "/libraries",
                   json::parse(R"({"infillWalls": [{"floor": 4, "member": 5001, "records": []}]})"),
                   "/libraries/infillWalls/0/floor: no natural floor has the floor table number 4"},
        BrokenCase{"library joint twice", "/libraries",
                   json::parse(R"({"transferredJoints": [{"floor": 1, "joint": 1001}, {"floor": 1, "joint": 1001}]})"),
                   "/libraries/transferredJoints/1: given twice"},
        BrokenCase{
            "coded load code", "/libraries",
            json::parse(R"({"codedTransferred": [{"code": 7, "floor": 1, "member": 3001, "record": [0,0,0,0,0,0]}]})"),
            "/libraries/codedTransferred/0/code: unknown code 7 (0, 10 or 102)"},
        BrokenCase{"parameter check", "/parameterChecks", json::parse(R"([{"message": ""}])"),
                   "/parameterChecks/0/message: a message is expected"},
        BrokenCase{"parameter value named twice", "/parameterValueNames",
                   json::parse(R"([{"value": 10101, "name": "a"}, {"value": 10101, "name": "b"}])"),
                   "/parameterValueNames/1/value: the value 10101 is named twice"},
        BrokenCase{"parameter value without a name", "/parameterValueNames", json::parse(R"([{"value": 10101}])"),
                   "/parameterValueNames/0/name: a name is expected"},
        BrokenCase{"negative distance tolerance", "/distanceTolerance", -1,
                   "/distanceTolerance: the distance tolerance must not be negative, found -1.0"},
        BrokenCase{"joint beyond the coordinate bound", "/standardFloors/1/joints/2/y", -100000001,
                   "/standardFloors/1/joints/2/y: the coordinate -100000001 mm is beyond the bound of 100,000,000 mm"},
        BrokenCase{"outline point beyond the coordinate bound", "/standardFloors/0/midSlabs/0/outline/1/2", 2e8,
                   "/standardFloors/0/midSlabs/0/outline/1/2: the coordinate 200000000.0 mm is beyond the bound"},
        BrokenCase{"custom material that does not exist", "/beamSections/0/material", 1001,
                   "/beamSections/0/material: custom material 1001 does not exist"},
        BrokenCase{"negative material code", "/wallSections/0/material", -6,
                   "/wallSections/0/material: unknown material code -6"},
        BrokenCase{"two columns on a joint", "/standardFloors/1/columns/2/joint", 1,
                   "/standardFloors/1/columns/2/joint: joint 1 already has a column (/standardFloors/1/columns/0)"},
        BrokenCase{"opening width 0", "/openingSections/0/width", 0,
                   "/openingSections/0/width: an opening's width must be above 0 mm, found 0"},
        BrokenCase{"negative opening height", "/openingSections/0/height", -2100,
                   "/openingSections/0/height: an opening's height must be above 0 mm, found -2100"},
        BrokenCase{"opening before its wall start", "/standardFloors/0/walls/0/openings/0/position", -10,
                   "/standardFloors/0/walls/0/openings/0/position: an opening must start within its wall, found -10"},
        BrokenCase{"opening under its wall", "/standardFloors/0/walls/0/openings/0/sill", -5,
                   "/standardFloors/0/walls/0/openings/0/sill: an opening's sill must not be below the wall, found -5"},
        BrokenCase{"opening past its wall end", "/standardFloors/0/walls/0/openings/0/position", 5001,
                   "/standardFloors/0/walls/0/openings/0: the opening reaches 6001 mm along a wall of 6000 mm"},
        BrokenCase{"opening above its wall", "/standardFloors/0/walls/0/openings/0/sill", 1000,
                   "/standardFloors/0/walls/0/openings/0: the opening reaches 3100 mm up a wall of 3000 mm"},
        BrokenCase{"overlapping openings", "/standardFloors/0/walls/0/openings",
                   json::parse(R"([{"id": 5101, "sect": 1, "position": 2500}, {"id": 5102, "sect": 1, "position": 0},
                     {"id": 5103, "sect": 1, "position": 3400}])"),
                   "/standardFloors/0/walls/0/openings/2: the opening overlaps opening 1 of its wall"},
        BrokenCase{"negative mid slab thickness", "/standardFloors/0/midSlabs/0/thickness", -100,
                   "/standardFloors/0/midSlabs/0/thickness: a slab's thickness must not be negative, found -100"},
        BrokenCase{"room of one edge", "/standardFloors/0/rooms/1/edges", json::parse("[2]"),
                   "/standardFloors/0/rooms/1/edges: the edges do not close round the room"},
        BrokenCase{"middle-beam stiffness factor 0", "/parameters/611", json::object({{"float", 0.0}}),
                   "/parameters/611/float: a beam stiffness factor must be above 0 (absent: 1.0, no amplification), "
                   "found 0"},
        BrokenCase{"negative edge-beam factor limit", "/parameters/663", json::object({{"int", -1}}),
                   "/parameters/663/int: a beam stiffness factor must be above 0"},
        BrokenCase{"negative unit weight", "/parameters/801", json::object({{"float", -25.0}}),
                   "/parameters/801/float: the unit weight must not be negative, found -25 kN/m³"},
        BrokenCase{"unit weight beyond its bound", "/parameters/801", json::object({{"float", 3e38}}),
                   "/parameters/801/float: the unit weight 3e+38 kN/m³ is beyond the bound of 1,000 kN/m³"},
        BrokenCase{"room load beyond its bound", "/standardFloors/0/rooms/0/dead", 1e300,
                   "/standardFloors/0/rooms/0/dead: the load 1e+300 is beyond the bound of 10,000,000"},
        BrokenCase{"mid slab load beyond its bound", "/standardFloors/0/midSlabs/0/live", -2e7,
                   "/standardFloors/0/midSlabs/0/live: the load -2e+07 is beyond the bound of 10,000,000"},
        BrokenCase{"load definition beyond its bound", "/loadDefs/1/r/0", 1e300,
                   "/loadDefs/1/r/0: the load definition value 1e+300 is beyond the bound of 100,000,000"},
        BrokenCase{"floor base beyond its bound", "/naturalFloors/1/base", 1e300,
                   "/naturalFloors/1/base: the elevation 1e+300 m is beyond the bound of 100,000 m"},
        BrokenCase{"section size beyond its bound", "/columnSections/0/b", 1000000000,
                   "/columnSections/0/b: the section size 1000000000 mm is beyond the bound of 100,000 mm"},
        BrokenCase{"storey height beyond its bound", "/naturalFloors/1/height", 2147483647,
                   "/naturalFloors/1/height: the height 2147483647 mm is beyond the bound of 1,000,000 mm"},
        BrokenCase{"standard floor height beyond its bound", "/standardFloors/1/height", 1000001,
                   "/standardFloors/1/height: the height 1000001 mm is beyond the bound of 1,000,000 mm"},
        BrokenCase{"wall top offset beyond its bound", "/standardFloors/0/walls/1/topi", -2000000,
                   "/standardFloors/0/walls/1/topi: the offset -2000000 mm is beyond the bound of 1,000,000 mm"},
        BrokenCase{"column without height", "/standardFloors/0/columns/0/bottom", 3000,
                   "/standardFloors/0/columns/0/bottom: the column's bottom at 3000 mm is not below its top at "
                   "3000 mm (a storey of 3000 mm): the column has no height"},
        BrokenCase{"wall without height", "/standardFloors/0/walls/1/bottom", 3000,
                   "/standardFloors/0/walls/1/bottom: the wall's bottom at 3000 mm is not below its top (3000 mm "
                   "at end i, 3000 mm at end j, a storey of 3000 mm): the wall has no height there"},
        BrokenCase{"wall top below its bottom at one end", "/standardFloors/0/walls/1/topj", -3100,
                   "/standardFloors/0/walls/1/bottom: the wall's bottom at 0 mm is not below its top (3000 mm at "
                   "end i, -100 mm at end j"},
        BrokenCase{"secondary beam of no length", "/standardFloors/0/secondaryBeams",
                   json::parse(R"([{"id": 4801, "sect": 1, "x1": 1000, "y1": 1000, "x2": 1000, "y2": 1000}])"),
                   "/standardFloors/0/secondaryBeams/0: the secondary beam's two ends are at one point: the beam "
                   "has no length"}),
    [](const auto& info) {
      // GoogleTest takes letters, digits and underscores in a test name, so "middle-beam stiffness
      // factor 0" becomes "middle_beam_stiffness_factor_0". Other punctuation is not replaced and
      // must stay out of the descriptions. They must also differ after the replacement, as two
      // tests of one suite cannot share a name.
      std::string name = info.param.what;
      for (char& ch : name)
        if (ch == ' ' || ch == '-') ch = '_';
      return name;
    });

// A brace joins two points: one from a joint to its own top is refused; from the joint's top down
// to the floor bottom it stands upright and is read.
TEST_F(ModelReaderTest, ABraceFromAPointToItselfIsRefusedWithItsPlace) {
  // The same brace is read twice, and the field "hj" alone decides the outcome, so the refusal is
  // due to the two ends meeting and not to both ends naming joint 2.
  json document = FixtureDocument();
  // The brace refers to section 1, so a section is supplied along with it; otherwise the refusal
  // could be about the section.
  document["braceSections"] = json::parse(R"([{"type": 1, "b": 200, "h": 200}])");
  document["standardFloors"][0]["braces"] = json::parse(R"([{"id": 4901, "sect": 1, "i": 2, "j": 2, "hj": 1}])");
  try {
    kvqhost::ReadBuildingModelText(document.dump());
    // FAIL() returns from the test and does not throw, so the handler below cannot swallow it. The
    // second half is then skipped.
    FAIL() << "accepted";
  } catch (const kvqhost::ModelError& error) {
    // The whole text is compared, which also fixes that an error from ReadBuildingModelText begins
    // with the place, with no file name before it.
    EXPECT_STREQ(error.what(),
                 "/standardFloors/0/braces/0: the brace's two ends are at one point (joints 2 and 2): the brace has "
                 "no length");
  }
  document["standardFloors"][0]["braces"][0].erase("hj");
  EXPECT_EQ(kvqhost::ReadBuildingModelText(document.dump()).standardFloors[0].braces.size(), 1u);
}

// A standard floor's field that holds a list of numbers is a field, not a list of records.
TEST_F(ModelReaderTest, AFloorFieldThatIsAListIsReadAsTheField) {
  json document = FixtureDocument();
  // Other arrays on a floor, such as joints and beams, hold objects. The three numbers must come
  // back in the same order, with none of them taken for a record.
  document["standardFloors"][1]["layerPara"] = json::array({30, 1000, 25});
  const kvqhost::BuildingModel model = kvqhost::ReadBuildingModelText(document.dump());
  EXPECT_EQ(model.standardFloors[1].layerPara, (std::vector<std::int32_t>{30, 1000, 25}));
}

// A cladding skin's surface direction is three numbers, or absent (no direction).
TEST_F(ModelReaderTest, ASkinsSurfaceDirectionIsThreeNumbersOrNone) {
  json document = FixtureDocument();
  // In nlohmann's brace notation a list made up of pairs that start with a string becomes an
  // object, and another list becomes an array. The outer braces thus give an array of two skins,
  // and the inner ones of the second skin an object with one field.
  document["standardFloors"][0]["skins"] = {{{"id", 7001}, {"surfaceDirection", {0, 0, -1}}}, {{"id", 7002}}};
  const kvqhost::BuildingModel model = kvqhost::ReadBuildingModelText(document.dump());
  EXPECT_EQ(model.standardFloors[0].skins[0].surfaceDirection, (std::array<double, 3>{0, 0, -1}));
  // An absent direction is stored as three zeros, so code using the model can tell it by that and
  // must not normalise it: its length is 0.
  EXPECT_EQ(model.standardFloors[0].skins[1].surfaceDirection, (std::array<double, 3>{0, 0, 0}));
  // The skin that was accepted above is cut to two numbers, so the count is what the refusal is
  // about.
  document["standardFloors"][0]["skins"][0]["surfaceDirection"] = {1, 2};
  try {
    kvqhost::ReadBuildingModelText(document.dump());
    ADD_FAILURE() << "a direction of two numbers was accepted";
  } catch (const kvqhost::ModelError& e) {
    EXPECT_NE(std::string(e.what()).find("surfaceDirection: three numbers are expected"), std::string::npos)
        << e.what();
  }
}

// The reproducers: an int property beyond the int range is refused with its place before anything
// converts it, also when the document breaks off right after it.
TEST_F(ModelReaderTest, AnIntPropertyBeyondTheIntRangeIsRefusedWithItsPlace) {
  // Converting a floating-point number outside the int range to int is undefined behaviour in C++,
  // so the range has to be checked on the number as it was read. In the shortened document the
  // check must not wait for the end of the text, or the syntax error would be reported instead.
  for (const char* name : {"property-int-cast-overflow.building.json", "property-int-cast-overflow-min.json"}) {
    try {
      kvqhost::ReadBuildingModelText(kvqtest::ReadBytes(FixtureFolder("reproducers") / name));
      ADD_FAILURE() << name << " was accepted";
    } catch (const kvqhost::ModelError& e) {
      // Searching backwards from position 0 can match at the start alone, so this asks whether the
      // text begins with the place. The found value is left out of the comparison.
      EXPECT_EQ(std::string(e.what()).rfind("/properties/0/values/0: an integer from -2147483648 to 2147483647", 0), 0u)
          << e.what();
    }
  }
}

TEST_F(ModelReaderTest, ASyntaxErrorNamesLineAndColumn) {
  kvqtest::TempFolder folder;
  WriteProject(
      folder,
      "{\n  \"format\": \"kvq-building-model\",\n  \"version\": 1,\n  \"naturalFloors\": [ {\"std\": 1,, } ]\n}\n");
  std::string error;
  EXPECT_FALSE(kvqhost::OpenBuildingModel(folder.path(), error));
  EXPECT_NE(error.find("project.building.json: line 4, column"), std::string::npos) << error;
  // No project was open before, and a refused one must not count as open.
  EXPECT_FALSE(kvqhost::IsBuildingModelOpen());
}

// The document is read from its file block by block (64 KiB): a document whose text runs over the
// blocks' edges reads as its text does, and an error past the first block still names its line.
TEST_F(ModelReaderTest, ADocumentLargerThanAReadBlockReadsAsItsText) {
  kvqtest::TempFolder folder;
  const std::string document = FixtureDocument().dump(2);
  // A block is 65,536 bytes, so the spaces leave room for six characters: the brace, the line
  // break, two spaces of indent, the quote and the first letter of the first key. The rest of that
  // key comes with the second block. Blanks before a JSON value are allowed, so the content stays
  // the same. A change of the indent or the padding moves the edge.
  const std::string padded = std::string(65530, ' ') + document;  // the "format" key spans two blocks
  WriteProject(folder, padded);
  std::string error;
  ASSERT_TRUE(kvqhost::OpenBuildingModel(folder.path(), error)) << error;
  // Read from the text without the padding, this copy gives the values to compare with, and the
  // shared model is not touched by it.
  const kvqhost::BuildingModel fromText = kvqhost::ReadBuildingModelText(document);
  const kvqhost::BuildingModel& fromFile = kvqhost::OpenModel();
  EXPECT_EQ(fromFile.parameters, fromText.parameters);
  EXPECT_EQ(fromFile.properties, fromText.properties);
  ASSERT_EQ(fromFile.standardFloors.size(), 2u);
  EXPECT_EQ(fromFile.standardFloors[1].joints[5].x, 12005);

  WriteProject(folder, std::string(100000, '\n') + "{\n \"format\": \"kvq-building-model\",\n  \"version\": 1 1\n}");
  EXPECT_FALSE(kvqhost::OpenBuildingModel(folder.path(), error));
  EXPECT_NE(error.find("project.building.json: line 100003, column 16: syntax error"), std::string::npos) << error;
}

// The second "x" must be refused and not quietly win over the first. The text is edited by hand
// because a json object cannot hold the same key twice.
TEST_F(ModelReaderTest, AFieldGivenTwiceIsRefusedWithItsPlace) {
  std::string text = FixtureDocument().dump();
  std::string joint = R"({"id":1002,)";
  // Without this check a change in the fixture would make replace() throw on npos, and the cause
  // would be harder to see.
  ASSERT_NE(text.find(joint), std::string::npos);
  // The new "x" goes in ahead of the joint's own, which thereby becomes the second one. Entity
  // 1002 is the second joint of the first floor, hence joints/1 in the place.
  text.replace(text.find(joint), joint.size(), R"({"id":1002,"x":5,)");
  try {
    kvqhost::ReadBuildingModelText(text);
    FAIL();
  } catch (const kvqhost::ModelError& e) {
    EXPECT_STREQ(e.what(), "/standardFloors/0/joints/1/x: the field \"x\" is given twice");
  }
}

// The text has two faults, version 3 and the list "towers", and the version must be the one
// reported: a list unknown here may be valid in a newer format, so calling it a mistake would
// mislead the user.
TEST_F(ModelReaderTest, ANewerVersionIsRefusedForItsVersionEvenWithUnknownLists) {
  std::string text = R"({"format": "kvq-building-model", "version": 3, "towers": [{"a": 1}]})";
  try {
    kvqhost::ReadBuildingModelText(text);
    FAIL();
  } catch (const kvqhost::ModelError& e) {
    EXPECT_STREQ(e.what(), "/version: unknown format version 3 (this program reads version 1)");
  }
}

}  // namespace
