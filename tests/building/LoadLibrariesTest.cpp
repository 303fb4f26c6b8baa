// The host's load libraries, joint lengths and parameter check answer what the model document
// gives under "libraries" and "parameterChecks".
#include "BuildingFixtures.h"

#include "building/HostModel.h"
#include "building/KvqDefinitions.h"
#include "building/LoadLibraries.h"
#include "building/ModelReader.h"
#include "building/ModelRelationExport.h"
#include "building/Parameters.h"
#include "mfc/CString.h"

#include <gtest/gtest.h>

namespace {

using buildingtest::FixtureDocument;
using nlohmann::json;

// The fixture (natural floor 1 on standard floor 1 with joints 1001-1006, beams 3001-3005, walls
// 5001-5002 and rooms 6001-6002; floors 2 and 3 on standard floor 2) with libraries.
class LoadLibrariesTest : public ::testing::Test {
 protected:
  // Adds the libraries, the parameter messages and the value names to the fixture document, writes
  // it out as text and reads it back, so the tests see what the model reader makes of the JSON.
  // Installing the result makes it the model that the library functions answer from.
  void SetUp() override {
    json document = FixtureDocument();
    // Some entries leave values out on purpose: wall 5001 has no "j", joint 1003 has only "baseA"
    // for the base, and wall 5002 only "baseEndB". What is left out reads as 0.
    document["libraries"] = json::parse(R"({
      "jointLengths": [{"member": 3002, "i": 250, "j": 300}, {"member": 5001, "i": 100}],
      "transferred": [
        {"floor": 1, "member": 3001, "case": 1, "record": [1, 12.5, 0, 0, 0, 6001]},
        {"floor": 1, "member": 3001, "case": 2, "record": [1, 2.5, 0, 0, 0, 6001]}],
      "codedTransferred": [{"code": 10, "floor": 1, "member": 5001, "record": [1, 5, 0, 0, 0, 6002]}],
      "transferredJoints": [{"floor": 1, "joint": 1003, "a": 40, "b": 20, "baseA": 4}],
      "transferredWalls": [{"floor": 1, "wall": 5002, "startA": 1, "startB": 2, "endA": 3, "endB": 4, "baseEndB": 9}],
      "structural": {
        "members": [{"floor": 1, "member": 3004, "case": 2, "records": [[1, 3, 0, 0, 0], [4, 10, 1500, 0, 0]]}],
        "joints": [{"floor": 1, "joint": 1002, "kind": 5, "records": [[0, 0, 0, 12, 0, 0]]}],
        "storeyShears": [{"floor": 2, "shearFloor": 2, "towers": [{"tower": 1, "wind": [1, 2, 3, 4], "seismic": [5, 6, 7, 8]}]}]},
      "equivalent": [{"floor": 1, "segment": 3003, "records": [[0, 1, 0.5, 10, 0, 0]]}],
      "infillWalls": [{"floor": 1, "member": 3005, "records": [[1, 7.2, 0, 0, 0, 0]]}],
      "infillSlabs": [{"floor": 1, "room": 6001, "value": 3, "footprint": [[0, 0], [1000, 0], [1000, 100], [0, 100]]}]
    })");
    document["parameterChecks"] = json::parse(R"([{"message": "参数601与楼层数不符"}, {"message": "second"}])");
    document["parameterValueNames"] = json::parse(R"([{"value": 10101, "name": "框架结构"}])");
    kvqhost::BuildingModel model = kvqhost::ReadBuildingModelText(document.dump());
    model.projectName = L"demo";
    kvqhost::InstallBuildingModel(std::move(model), folder.path());
  }
  // A member and not a local of SetUp, because the model is installed with this folder's path and
  // the test body runs after SetUp has returned.
  kvqtest::TempFolder folder;
};

}  // namespace

TEST_F(LoadLibrariesTest, JointLengthsOfBeamsAndWalls) {
  double i = -1, j = -1;
  EXPECT_EQ(StructModelTransLoad::GetGJKJLen(1, 12, 2, &i, &j), 1);
  EXPECT_EQ(i, 250);
  EXPECT_EQ(j, 300);
  // Wall 1 is 5001, whose entry gives only "i": the call succeeds and j goes from 300 to 0.
  EXPECT_EQ(StructModelTransLoad::GetGJKJLen(1, 1, 1, &i, &j), 1);
  EXPECT_EQ(i, 100);
  EXPECT_EQ(j, 0);
  // Beam 1 has no entry, so the call returns 0 and must clear the 100 left in i.
  EXPECT_EQ(StructModelTransLoad::GetGJKJLen(1, 12, 1, &i, &j), 0);
  EXPECT_EQ(i, 0);
}

TEST_F(LoadLibrariesTest, TransferredLoadsOfMembersJointsAndWalls) {
  std::vector<std::int32_t> cases;
  std::vector<std::array<float, 6>> records;
  EXPECT_EQ(StructModelTransLoad::GetPlaneTransLoad(1, 3001, cases, records), 2);
  EXPECT_EQ(cases, (std::vector<std::int32_t>{1, 2}));
  EXPECT_EQ(records[1][1], 2.5f);
  EXPECT_EQ(StructModelTransLoad::GetPlaneTransLoad(2, 3001, cases, records), 0);
  // The type of the third argument picks the overload: with a number there, the arguments are
  // code, floor and member instead of floor, member and cases. The code is part of the key, so
  // code 0 finds nothing for the same wall.
  EXPECT_EQ(StructModelTransLoad::GetPlaneTransLoad(10, 1, 5001, records), 1);
  EXPECT_EQ(records[0][5], 6002.0f);
  EXPECT_EQ(StructModelTransLoad::GetPlaneTransLoad(0, 1, 5001, records), 0);

  std::vector<float> a, b;
  StructModelTransLoad::GetLoadPoint(1, a, b);
  // There is one value for each joint of the floor in joint order, zero where the document gives
  // none; joint 1003 is the third, at index 2.
  EXPECT_EQ(a, (std::vector<float>{0, 0, 40, 0, 0, 0}));
  EXPECT_EQ(b, (std::vector<float>{0, 0, 20, 0, 0, 0}));
  kvqGetLoadPoint(1, a, b);
  EXPECT_EQ(a[2], 40.0f);
  std::vector<float> startA, startB, endA, endB;
  StructModelTransLoad::GetLoadWall(1, startA, startB, endA, endB);
  EXPECT_EQ(startA, (std::vector<float>{0, 1}));
  EXPECT_EQ(endB, (std::vector<float>{0, 4}));
  std::vector<float> baseStartA, baseEndA, baseStartB, baseEndB;
  // Mind the order of the wall lists: here both A lists come before the B lists, whereas
  // GetLoadWall takes both start lists before the end lists. They are all of one type, so the
  // compiler would not notice a swap.
  StructModelTransLoad::GetLoadToBase(1, a, b, baseStartA, baseEndA, baseStartB, baseEndB);
  EXPECT_EQ(a, (std::vector<float>{0, 0, 4, 0, 0, 0}));
  EXPECT_EQ(baseEndB, (std::vector<float>{0, 9}));
  // Floor 2 stands on standard floor 2: its six joints and no walls, with nothing given.
  StructModelTransLoad::GetLoadWall(2, startA, startB, endA, endB);
  EXPECT_TRUE(startA.empty());
  StructModelTransLoad::GetLoadPoint(2, a, b);
  // The parentheses matter: they make six zeros, one for each joint, where braces would make a
  // list of the two numbers 6 and 0.
  EXPECT_EQ(a, std::vector<float>(6, 0.0f));
}

TEST_F(LoadLibrariesTest, StructuralLoadsPerMemberOfTheFloorAndStoreyShears) {
  EXPECT_EQ(MxldStructLoad::ReadDKLoad(L"./", L""), 1);
  std::vector<std::int32_t> ids, counts, offsets;
  std::vector<std::array<float, 5>> records;
  // Returns the number of beams on the floor, not of records: all five are listed, with or without
  // loads.
  EXPECT_EQ(MxldStructLoad::GetBeamLoad(1, 2, ids, counts, offsets, records), 5);
  EXPECT_EQ(ids, (std::vector<std::int32_t>{3001, 3002, 3003, 3004, 3005}));
  EXPECT_EQ(counts, (std::vector<std::int32_t>{0, 0, 0, 2, 0}));
  // An offset is the sum of the counts before it, so a beam's records start at its offset and run
  // for its count. Beam 3004 has records 0 and 1, and 3005 starts at 2 with none.
  EXPECT_EQ(offsets, (std::vector<std::int32_t>{0, 0, 0, 0, 2}));
  EXPECT_EQ(records[1][2], 1500.0f);
  // Beam 3004 has loads for case 2 only, so asking for case 1 must empty the records of the call
  // before.
  MxldStructLoad::GetBeamLoad(1, 1, ids, counts, offsets, records);
  EXPECT_TRUE(records.empty());
  std::vector<std::array<float, 6>> joints;
  MxldStructLoad::GetNodeLoad(1, 5, ids, counts, offsets, joints);
  EXPECT_EQ(counts, (std::vector<std::int32_t>{0, 1, 0, 0, 0, 0}));
  EXPECT_EQ(joints[0][3], 12.0f);

  std::vector<std::array<float, 4>> wind, seismic;
  int floor = 2;
  // Results come one for each tower asked for, in that order. Only tower 1 is in the document, so
  // tower 2 gets zeros and still counts in the returned 2.
  EXPECT_EQ(MxldStructLoad::GetFloorV(&floor, {1, 2}, wind, seismic), 2);
  EXPECT_EQ(floor, 2);
  EXPECT_EQ(seismic[0], (std::array<float, 4>{5, 6, 7, 8}));
  EXPECT_EQ(wind[1], (std::array<float, 4>{}));
  // The floor is passed in and overwritten with the shear floor: 2 stays 2 above, while floor 1
  // has no shears and becomes 0.
  floor = 1;
  MxldStructLoad::GetFloorV(&floor, {1}, wind, seismic);
  EXPECT_EQ(floor, 0);
}

TEST_F(LoadLibrariesTest, EquivalentAndInfillWallLoadsByFloorTableNumber) {
  EXPECT_EQ(RslDb::LoadRslEqualLoadRst(L"./"), 1);
  std::vector<std::int32_t> ids;
  EXPECT_EQ(RslDb::GetRslEqualLoadBeamSegIds(1, ids), 1);
  EXPECT_EQ(ids, std::vector<std::int32_t>{3003});
  std::vector<std::array<double, 6>> equivalent;
  EXPECT_EQ(RslDb::GetRslEqualLoadByBeamSeg(1, 3003, equivalent), 1);
  EXPECT_EQ(equivalent[0][3], 10.0);
  EXPECT_EQ(RslDb::GetRslEqualLoadBeamSegIds(2, ids), 0);

  std::vector<std::array<float, 6>> records;
  EXPECT_EQ(StructModelRelationExport::GetFillWallLoad(1, 3005, records), 1);
  // The records hold floats and 7.2 has no exact binary form, so comparing with the double 7.2
  // would fail.
  EXPECT_EQ(records[0][1], 7.2f);
  std::vector<double> values;
  std::vector<std::array<double, 8>> footprints;
  EXPECT_EQ(StructModelRelationExport::GetFillWallSlabLoad(1, 6001, values, footprints), 1);
  EXPECT_EQ(values, std::vector<double>{3});
  // The four corners are laid out flat as x, y pairs: the third corner, (1000, 100), is at indices
  // 4 and 5.
  EXPECT_EQ(footprints[0], (std::array<double, 8>{0, 0, 1000, 0, 1000, 100, 0, 100}));
}

TEST_F(LoadLibrariesTest, TheParameterCheckGivesTheProjectsMessages) {
  std::vector<CString> messages;
  kvqPvelCheck(messages);
  // Must stop the test when it fails, as the next line reads messages[0].
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_EQ(std::wstring(messages[0].GetString()), L"参数601与楼层数不符");
}

// Names of parameter values: the project's, else the value's digits.
TEST_F(LoadLibrariesTest, ParameterValuesHaveTheProjectsNamesOrTheirDigits) {
  EXPECT_EQ(std::wstring(kvqGetParaName(10101).GetString()), L"框架结构");
  EXPECT_EQ(std::wstring(kvqGetParaName(10102).GetString()), L"10102");
}

// A project without libraries has none.
TEST(LoadLibrariesAbsent, AProjectThatGivesNoLibrariesHasNoLoads) {
  kvqtest::TempFolder folder;
  kvqhost::BuildingModel model = kvqhost::ReadBuildingModelText(FixtureDocument().dump());
  // Installing replaces the model of the test before, so none of its libraries or messages may
  // remain.
  kvqhost::InstallBuildingModel(std::move(model), folder.path());
  EXPECT_EQ(MxldStructLoad::ReadDKLoad(L"./", L""), 0);
  EXPECT_EQ(RslDb::LoadRslEqualLoadRst(L"./"), 0);
  std::vector<CString> messages;
  kvqPvelCheck(messages);
  EXPECT_TRUE(messages.empty());
}

TEST(CustomMaterials, WithoutAValueBufferTheCountIsTheMaterialsLength) {
  kvqtest::TempFolder folder;
  json document = FixtureDocument();
  // The outermost braces make the array and the next pair its single object; the inner pairs are
  // the object's members.
  document["customMaterials"] = {{{"id", 1001}, {"name", "m"}, {"type", 1}, {"values", {1, 2, 3}}}};
  kvqhost::InstallBuildingModel(kvqhost::ReadBuildingModelText(document.dump()), folder.path());
  int type = 0, count = 0;
  EXPECT_EQ(kvqGetCustomMatherialById(1001, nullptr, &type, &count, nullptr, 0), 1);
  EXPECT_EQ(count, 3);
  double values[2] = {};
  // With a buffer the count is the number of values copied, here 2 of 3. A caller who needs them
  // all asks first without a buffer and then makes room for that many.
  kvqGetCustomMatherialById(1001, nullptr, &type, &count, values, 2);
  EXPECT_EQ(count, 2);
  EXPECT_EQ(values[1], 2.0);
}
