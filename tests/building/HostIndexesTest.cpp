// What the host answers about one joint, grid line, member or room comes in the order of the
// floor's tables (and of the model's member loads), also where the tables interleave members.
#include "BuildingFixtures.h"

#include "building/HostModel.h"
#include "building/KvqFloors.h"
#include "building/KvqLoads.h"
#include "building/KvqMembers.h"
#include "building/ModelReader.h"
#include "building/ModelRelationExport.h"
#include "building/WepModel.h"

#include <gtest/gtest.h>

#include <vector>

using namespace buildingtest;

namespace {

using Numbers = std::vector<int>;

// The fixture with more walls, a second column on joint 1, and loads of several members, cases
// and floors listed in turn. Standard floor 1's grid lines: 1 (joints 1-2), 2 (2-3), 3 (4-5),
// 4 (5-6), 5 (1-4), 6 (2-5), 7 (3-6); its beams lie on grids 1, 2, 3, 4 and 6.
class HostIndexesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    nlohmann::json document = FixtureDocument();
    auto& floor = document["standardFloors"][0];
    floor["walls"].push_back({{"id", 5003}, {"sect", 1}, {"grid", 1}});
    // Wall 4 shares grid 5 with wall 1, and column 7 joint 1 with column 1: a model document may not
    // say so, the host's tables may hold it. Read on grid 3 and without the column, then moved.
    floor["walls"].push_back(
        {{"id", 5004},
         {"sect", 1},
         {"grid", 3},
         {"openings",
          {{{"id", 5102}, {"sect", 1}, {"position", 500}}, {{"id", 5103}, {"sect", 1}, {"position", 3500}}}}});
    floor["wallWindLoads"].push_back({{"wall", 1}, {"case", 4}, {"def", 1}});
    floor["wallWindLoads"].push_back({{"wall", 2}, {"case", 5}, {"def", 1}});
    auto pointLoad = [](int room, int loadCase, double value) {
      return nlohmann::json{{"room", room}, {"case", loadCase}, {"footprint", {{1000, 1000}}}, {"value", value}};
    };
    floor["slabPointLoads"] = {pointLoad(1, 1, 10), pointLoad(2, 1, 20), pointLoad(1, 2, 30), pointLoad(1, 1, 40)};
    floor["slabLineLoads"] = nlohmann::json::array({pointLoad(1, 1, 50)});
    auto load = [](int kind, int floorNumber, int member, int loadCase, int id) {
      return nlohmann::json{{"kind", kind},     {"std", floorNumber}, {"no", member},
                            {"case", loadCase}, {"def", 1},           {"id", id}};
    };
    auto& loads = document["memberLoads"];  // 9001 and 9002: beam 1 of floor 1, cases 1 and 2
    loads.push_back(load(12, 1, 2, 5, 9003));
    loads.push_back(load(12, 2, 1, 6, 9004));
    loads.push_back(load(12, 1, 1, 7, 9005));
    loads.push_back(load(1, 1, 1, 8, 9006));
    kvqhost::BuildingModel model = kvqhost::ReadBuildingModelText(document.dump());
    kvqhost::StandardFloor& first = model.standardFloors[0];
    first.walls[3].grid = 5;
    for (kvqhost::HostOpening& opening : first.openings)
      if (opening.wall == 4) opening.grid = 5;
    kvqhost::HostColumn column;
    column.sect = 1;
    column.joint = 1;
    column.id = 4007;
    first.columns.push_back(column);
    first.columnExtras.emplace_back();
    kvqhost::InstallBuildingModel(std::move(model), "");
  }
};

Numbers Walls(int joint, int capacity = kJointWallCapacity) {
  Numbers walls(static_cast<std::size_t>(capacity) + 1, -1);
  int count = -1;
  walls.resize(static_cast<std::size_t>(kvqJWal(joint, &count, walls.data(), capacity)));
  EXPECT_EQ(count, static_cast<int>(walls.size()));
  return walls;
}

Numbers Beams(int joint) {
  Numbers beams(kJointBeamCapacity);
  int count = 0;
  beams.resize(static_cast<std::size_t>(kvqJBem(joint, &count, beams.data(), kJointBeamCapacity)));
  return beams;
}

Numbers OnGrid(int kind, int n) {
  Numbers members(16);
  int count = 0;
  members.resize(static_cast<std::size_t>(kvqGetJJWGJEx(kind, n, &count, members.data(), 16)));
  return members;
}

Numbers LoadCases(int kind, int number) {
  Numbers cases(8), definitions(8);
  int count = 0;
  cases.resize(static_cast<std::size_t>(kvqGetLoad(kind, number, &count, cases.data(), definitions.data(), 8)));
  return cases;
}

TEST_F(HostIndexesTest, MembersAtAJointComeInMemberOrder) {
  EXPECT_EQ(Walls(1), (Numbers{1, 3, 4}));
  EXPECT_EQ(Walls(4), (Numbers{1, 4}));
  EXPECT_EQ(Walls(1, 2), (Numbers{1, 3}));  // the first ones fill a short buffer
  EXPECT_EQ(Walls(5), Numbers{});
  EXPECT_EQ(Beams(2), (Numbers{1, 2, 5}));
  EXPECT_EQ(Beams(5), (Numbers{3, 4, 5}));
  int column = -1;
  EXPECT_EQ(kvqJCol(1, &column), 7);  // the last of the two on joint 1
  EXPECT_EQ(kvqJCol(2, &column), 2);
  EXPECT_EQ(StructModelRelationExport::JColumn(1, 1), 7);
  EXPECT_EQ(StructModelRelationExport::JColumn(2, 1), 1);

  EXPECT_EQ(OnGrid(-2, 2), (Numbers{1, 2, 6}));  // grid lines at joint 2
  EXPECT_EQ(OnGrid(1, 5), (Numbers{1, 4}));
  EXPECT_EQ(OnGrid(12, 6), Numbers{5});
  EXPECT_EQ(kvqGetJJWGJ(1, 1), 3);

  wepProjectInfo& project = wepProjectInfo::Instance();
  project.LoadProjectInfo();
  EXPECT_EQ(project.FloorAt(0)->FindWallsByJoint(0), (std::vector<std::int32_t>{0, 2, 3}));  // from 0
}

TEST_F(HostIndexesTest, LoadsOfAMemberComeInTheModelsOrder) {
  EXPECT_EQ(LoadCases(12, 1), (Numbers{1, 2, 7}));
  EXPECT_EQ(LoadCases(12, 2), Numbers{5});
  EXPECT_EQ(LoadCases(1, 1), Numbers{8});
  int ids[4] = {}, count = 0;
  EXPECT_EQ(kvqGetLoadIDById1(3001, &count, ids, 4), 3);
  EXPECT_EQ((Numbers{ids[0], ids[1], ids[2]}), (Numbers{9001, 9002, 9005}));
  EXPECT_EQ(kvqGetLoadIDById1(13001, &count, ids, 4), 1);
  EXPECT_EQ(ids[0], 9004);
  ASSERT_EQ(kvqRedlyr(2), 1);
  EXPECT_EQ(LoadCases(12, 1), Numbers{6});
}

TEST_F(HostIndexesTest, LoadsOfAWallOrRoomComeInTheFloorsOrder) {
  int cases[4] = {}, definitions[4] = {}, count = 0;
  EXPECT_EQ(kvqGetWallWndLoadEx(2, &count, cases, definitions, 4), 2);
  EXPECT_EQ((Numbers{cases[0], cases[1]}), (Numbers{3, 5}));
  WallOpeningInfo openings[4];
  EXPECT_EQ(kvqGetWallWndr(4, &count, openings), 2);
  EXPECT_EQ((Numbers{openings[0].number, openings[1].number}), (Numbers{2, 3}));
  EXPECT_EQ(openings[1].position, 3500);

  EXPECT_EQ(kvqGetSlabPointLoadCnt(1, 1, &count), 2);
  EXPECT_EQ(kvqGetSlabPointLoadCnt(1, 2, &count), 1);
  EXPECT_EQ(kvqGetSlabLineLoadCnt(1, 1, &count), 1);
  double x[2], y[2], value = 0;
  struct Case {
    int room, loadCase, n;
    double value;
  };
  for (Case c : {Case{1, 1, 1, 10}, Case{1, 1, 2, 40}, Case{1, 2, 1, 30}, Case{2, 1, 1, 20}, Case{1, 1, 3, 0}}) {
    EXPECT_EQ(kvqGetSlabPointLoad(c.room, c.loadCase, c.n, &count, x, y, &value, 2), c.value != 0 ? 1 : 0);
    EXPECT_EQ(value, c.value) << c.room << " " << c.loadCase << " " << c.n;
  }
}

}  // namespace
