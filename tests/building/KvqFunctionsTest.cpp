// The host model functions on the fixture: ids, loads, tables by kind, and the callers' buffers.
#include "BuildingFixtures.h"

#include "building/HostModel.h"
#include "building/KvqFloors.h"
#include "building/KvqLoads.h"
#include "building/KvqMembers.h"
#include "building/KvqRooms.h"
#include "building/LoadLibraries.h"
#include "building/ModelRelationExport.h"
#include "host/Project.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace buildingtest;

namespace {

// Runs the kvq functions against a model built afresh for each test from the two-standard-floor
// fixture, and checks both what they return and what they write into the caller's variables and
// buffers. Functions that take no floor number answer for the current floor, which kvqRedlyr
// switches, while lookups by id reach any floor. Output variables often start from -1 or from an
// earlier answer, so that a function which leaves them untouched is noticed.
class KvqFunctionsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    ASSERT_TRUE(kvqhost::OpenBuildingModel(TwoStandardFloors(), error)) << error;
  }
  void TearDown() override {
    std::string error;
    kvqhost::CloseBuildingModel(error);
  }
};

TEST_F(KvqFunctionsTest, EntityIdsLeadToFloorKindNumberAndGrid) {
  struct Case {
    int id, floor, kind, number, grid;
  };
  // Floor 0 marks an id the model does not have: 777 must return 0 and give four zeros. The others
  // return 1; 3005, for instance, is beam 5 of floor 1 on grid 6, while a joint, a column and a
  // room have grid 0.
  for (Case c : {Case{3005, 1, 12, 5, 6}, Case{5002, 1, 1, 2, 7}, Case{5101, 1, 15, 1, 5}, Case{11006, 2, -1, 6, 0},
                 Case{14003, 2, 11, 3, 0}, Case{6002, 1, 65, 2, 0}, Case{777, 0, 0, 0, 0}}) {
    int floor = -1, kind = -1, number = -1, grid = -1;
    EXPECT_EQ(kvqGetGJById(c.id, &floor, &kind, &number, &grid), c.floor ? 1 : 0) << c.id;
    EXPECT_EQ(floor, c.floor) << c.id;
    EXPECT_EQ(kind, c.kind) << c.id;
    EXPECT_EQ(number, c.number) << c.id;
    EXPECT_EQ(grid, c.grid) << c.id;
  }
}

TEST_F(KvqFunctionsTest, LoadsComeInTheirOrderAndWithinTheCallersCapacity) {
  int cases[4] = {}, defs[4] = {}, count = 0;
  EXPECT_EQ(kvqGetLoad(12, 1, &count, cases, defs, 4), 2);
  EXPECT_EQ(cases[1], 2);
  EXPECT_EQ(defs[1], 2);
  // The -1 stands guard behind the capacity: with room for one load the call returns 1, the number
  // written and not the two there are, and must leave cases[1] alone.
  cases[1] = -1;
  EXPECT_EQ(kvqGetLoad(12, 1, &count, cases, defs, 1), 1);
  EXPECT_EQ(cases[1], -1);
  EXPECT_EQ(kvqGetLoad(12, 2, &count, cases, defs, 4), 0);
  int ids[4] = {};
  // 3001 is the id of beam 1, the member asked for by kind and number above, so it has two loads
  // here as well.
  EXPECT_EQ(kvqGetLoadIDById1(3001, &count, ids, 4), 2);
  EXPECT_EQ(ids[0], 9001);
  EXPECT_EQ(ids[1], 9002);

  EXPECT_EQ(kvqGetWallWndLoadEx(2, &count, cases, defs, 4), 1);
  EXPECT_EQ(cases[0], 3);
  EXPECT_EQ(defs[0], 2);
  EXPECT_EQ(kvqGetWallWndLoadEx(1, &count, cases, defs, 4), 0);

  // The definition starts at the second 8-byte word of a 64-byte entry.
  const kvqhost::HostLoadDef* table = nullptr;
  kvqGetLod(&count, &table);
  ASSERT_EQ(count, 2);
  double words[8];
  // Copying the bytes reads the entry as doubles without aliasing the struct through a pointer of
  // another type; words[1] lies at byte 8 and words[3] at byte 24.
  std::memcpy(words, &table[1], sizeof words);
  EXPECT_EQ(words[1], 4);
  EXPECT_EQ(words[3], 1500);
}

TEST_F(KvqFunctionsTest, WholeFloorsByKindFitTheBuffer) {
  int most = 0;
  kvqGetGJMax(12, &most);
  // The greatest number on one floor: floor 1 has five beams and floor 2 four, so a buffer of this
  // size takes either floor.
  EXPECT_EQ(most, 5);
  std::vector<kvqhost::HostBeam> beams(most);
  // The count goes in as the buffer's capacity and comes back as the number of records written: 5
  // in, 4 out. It must be set again before each call.
  int count = most;
  kvqGetLayerGj(12, 2, &count, beams.data());
  EXPECT_EQ(count, 4);
  EXPECT_EQ(beams[3].id, 13004);
  count = 2;
  kvqGetLayerGj(-1, 1, &count, beams.data());  // 2 joints fill the space of 2 beams' worth at most
  EXPECT_EQ(count, 2);
  count = 5;
  kvqGetLayerGj(12, 9, &count, beams.data());
  EXPECT_EQ(count, 0);
}

TEST_F(KvqFunctionsTest, MidSlabsAreCountedWithoutABufferAndFilledUpToItsCapacity) {
  int count = 0;
  EXPECT_EQ(kvqGetMidSlab(nullptr, &count, 1), 1);
  MidSlabRec records[1];
  EXPECT_EQ(kvqGetMidSlab(records, &count, 1, 1), 1);
  EXPECT_EQ(records[0].id, 6101);
  EXPECT_EQ(records[0].z[0], 3100);  // above the floor bottom of the 3000 mm storey
  EXPECT_EQ(kvqGetMidSlabByNo(2, records, 1), 0);
}

TEST_F(KvqFunctionsTest, RoomVoidBoxesComeFourCornersABox) {
  kvqhost::Point3 corners[4];
  int count = 0;
  // The capacity counts boxes, not points, so a capacity of 1 needs all four corners.
  EXPECT_EQ(kvqGetRoomBox(2, &count, corners, 1), 1);
  EXPECT_EQ(count, 1);
  EXPECT_EQ(corners[2].x, 8000);
  // A return of 1 does not mean that a box was written: with no capacity, and for room 1, which
  // has no box, the call still returns 1 and only the count is 0.
  EXPECT_EQ(kvqGetRoomBox(2, &count, corners, 0), 1);
  EXPECT_EQ(count, 0);
  EXPECT_EQ(kvqGetRoomBox(1, &count, corners, 1), 1);
  EXPECT_EQ(count, 0);
}

TEST_F(KvqFunctionsTest, ColumnOutlinesCapitalsAndFeet) {
  int count = 0;
  EXPECT_EQ(kvqGeColCapDefCount(&count), 1);
  EXPECT_EQ(kvqGetColFootDef(&count), 1);
  std::int32_t capital[7] = {}, foot[6] = {};
  EXPECT_EQ(kvqGetOneColCapInx(5, capital), 1);
  EXPECT_EQ(capital[4], 1200);
  // Column 4 has no capital. The failed call must also clear the array, which still holds column
  // 5's 1200.
  EXPECT_EQ(kvqGetOneColCapInx(4, capital), 0);
  EXPECT_EQ(capital[4], 0);
  // Index 4 is therefore column 5, the same column that kvqGetOneColCapInx is asked for by its
  // number from 1.
  EXPECT_EQ(kvqGetColFootDefFromColInx(4, foot), 1);  // index from 0
  EXPECT_EQ(foot[5], 6);
  double x[2], y[2];
  EXPECT_EQ(kvqGetColmPoly(5, &count, x, y, 2), 1);
  EXPECT_EQ(count, 2);
  EXPECT_EQ(x[1], 250);
  // A column without an outline has a polygon of no points; one beyond the floor's six columns has none.
  count = -1;
  EXPECT_EQ(kvqGetColmPoly(6, &count, x, y, 2), 1);
  EXPECT_EQ(count, 0);
  EXPECT_EQ(kvqGetColmPoly(7, &count, x, y, 2), 0);
  EXPECT_EQ(kvqGetColFootDefFromColInx(5, foot), 0);
  EXPECT_EQ(foot[5], 0);
  double dx = 0, dy = 0;
  kvqGetColumnOffset(5, &dx, &dy);
  EXPECT_EQ(dx, 50);
  int n1 = 0, n2 = 0;
  double x1[3], y1[3], x2[3], y2[3];
  // The two point lists have separate counts, and the capacity of 3 is the length of all four
  // arrays.
  EXPECT_EQ(kvqGetColCapCutPt(5, &n1, x1, y1, &n2, x2, y2, 3), 1);
  EXPECT_EQ(n1, 3);
  EXPECT_EQ(n2, 2);
  EXPECT_EQ(y2[1], 3);
  // The counts are the project's, whichever floor is current.
  kvqRedlyr(2);
  // Column numbers are looked up on the current floor, so the capital found for column 5 on floor
  // 1 is not found after the switch.
  EXPECT_EQ(kvqGetOneColCapInx(5, capital), 0);
  EXPECT_EQ(kvqGeColCapDefCount(&count), 1);
  EXPECT_EQ(kvqGetColFootDef(&count), 1);
}

TEST_F(KvqFunctionsTest, GridsAtAJointSupportsByIdAndRoomOutlinesFitTheBuffer) {
  kvqRedlyr(1);
  int grids[8] = {}, count = 0;
  // Joint 2 has three grids. With room for two the call returns 2 and grids[2] keeps its 0; with
  // room for eight the third, 6, arrives.
  EXPECT_EQ(kvqJGrd(2, &count, grids, 2), 2);
  EXPECT_EQ(grids[1], 2);
  EXPECT_EQ(grids[2], 0);
  EXPECT_EQ(kvqJGrd(2, &count, grids, 8), 3);
  EXPECT_EQ(grids[2], 6);

  // Supports by id on any floor, whichever floor is current.
  EXPECT_EQ(kvqJDIsSupportById1(1002), 1);
  // This is joint 2 of floor 2, with the same number as 1002 on floor 1, so the number alone
  // cannot give the answer.
  EXPECT_EQ(kvqJDIsSupportById1(11002), 0);
  EXPECT_EQ(kvqJDIsSupportById1(3001), 0) << "a beam";
  EXPECT_EQ(kvqJDIsSupportById1(777), 0);

  double x[4] = {}, y[4] = {};
  // The arrays hold four points but the capacity says two, so x[2] must stay 0. The return only
  // tells that the room exists; the points are in the count.
  EXPECT_EQ(kvqGetRoomPoly(1, &count, x, y, 2), 1);
  EXPECT_EQ(count, 2);
  EXPECT_EQ(x[1], 6000);
  EXPECT_EQ(x[2], 0);
  EXPECT_EQ(kvqGetRoomPolyEx3(1, &count, x, y, 4), 1);
  EXPECT_EQ(count, 4);
  EXPECT_EQ(y[2], 6000);
}

TEST_F(KvqFunctionsTest, ProjectNameIsCutToTheBufferAndTerminated) {
  wchar_t buffer[6];
  int capacity = 6;
  // The capacity includes the terminator: six places take five characters and the closing zero,
  // and the return leaves the zero out.
  EXPECT_EQ(kvqGetPrjName(buffer, &capacity), 5);
  EXPECT_EQ(std::wcslen(buffer), 5u);
}

TEST_F(KvqFunctionsTest, NumbersOutOfRangeAnswerNothing) {
  int id = -1, count = -1;
  EXPECT_EQ(kvqGetRoomId(3, &id), 0);
  EXPECT_EQ(id, 0);
  EXPECT_EQ(kvqGetRoomEdge(0, &count, nullptr), 0);
  EXPECT_EQ(count, 0);
  int hi = -1, hj = -1;
  // Floor 1 has five beams, so number 6 is the first beyond them.
  EXPECT_EQ(kvqGetGJHHAll(12, 6, &hi, &hj), 0);
  EXPECT_EQ(hi, 0);
  EXPECT_EQ(kvqRedlyr(3), 0);
  int column = -1;
  EXPECT_EQ(kvqJCol(7, &column), 0);
}

TEST_F(KvqFunctionsTest, AxesMatchJointByJointBetweenFloors) {
  // This must come first: GetMatchAxis2Flr takes only an axis number and reads the matches
  // prepared here for the pair of floors.
  StructModelRelationExport::GenMatchAxis2Flr(1, 2);
  int count = 0;
  std::vector<std::int32_t> joints, matched;
  StructModelRelationExport::GetMatchAxis2Flr(1, count, joints, matched);
  // The count is not the length of the lists, which hold five numbers each.
  EXPECT_EQ(count, 3);
  EXPECT_EQ(joints, (std::vector<std::int32_t>{1, 3, 1, 2, 3}));
  EXPECT_EQ(matched, (std::vector<std::int32_t>{3, 3, 1, 2, 3}));
  StructModelRelationExport::GetMatchAxis2Flr(3, count, joints, matched);  // the arc axis around joint 2
  EXPECT_EQ(joints, (std::vector<std::int32_t>{3, 2, 2, 2, 5}));
  EXPECT_EQ(matched.size(), 5u);
  // The lists still hold axis 3's numbers, so an axis without matches must empty them.
  StructModelRelationExport::GetMatchAxis2Flr(4, count, joints, matched);
  EXPECT_EQ(count, 0);
  EXPECT_TRUE(joints.empty());
}

TEST_F(KvqFunctionsTest, TheLoadLibrariesHoldNothingButTheGeometryAnswers) {
  std::vector<std::array<float, 6>> records{{1, 2, 3, 4, 5, 6}};
  EXPECT_EQ(StructModelTransLoad::GetPlaneTransLoad(1, 3001, 1, records), 0);
  EXPECT_TRUE(records.empty());
  EXPECT_EQ(MxldStructLoad::ReadDKLoad(L"./", L""), 0);
  // Room 1 measures 6000 by 6000 mm, which gives 36e6 square millimetres.
  EXPECT_DOUBLE_EQ(StructModelTransLoad::GetFBLoadArea(1, 1), 36e6);
  EXPECT_DOUBLE_EQ(StructModelTransLoad::GetTLLen(1, 12, 2), 6000);
  std::vector<std::int32_t> up;
  StructModelTransLoad::kvqJDUpFlrNums(1, up);
  // Joints 1..5 stand under joints of natural floors 2 and 3; joint 6 is 5 mm off, within the
  // tolerance.
  EXPECT_EQ(up, (std::vector<std::int32_t>{2, 2, 2, 2, 2, 2}));
}

}  // namespace
