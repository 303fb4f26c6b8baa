// What the solid load steps read from the open building model: room loads and areas, mid slabs and
// a wall's surface loads.
#include "SolidTestModel.h"

#include "model/AnalysisHost.h"
#include "model/Wall.h"

using namespace kvq::model;

using namespace solidtest;

namespace {

TEST(HostSolidLoads, RoomAndWallLoadsComeFromTheBuildingModel) {
  SolidModel model;
  kvqhost::BuildingModel building = OneFloor({{0, 0}, {6000, 0}});
  kvqhost::StandardFloor& floor = building.standardFloors[0];
  kvqhost::Room room;
  room.dead = 5;
  room.live = 2;
  room.airDefence = 1;
  room.outline = {{0, 0, 0}, {2000, 0, 0}, {2000, 1000, 0}, {0, 1000, 0}};
  room.customLoads.push_back({10001, 1.5});
  floor.rooms.push_back(room);
  kvqhost::MidSlab mid;
  mid.dead = 3;
  mid.live = 4;
  floor.midSlabs.push_back(mid);
  kvqhost::HostLoadDef definition;
  definition.type = 79;
  definition.r[0] = 2;  // lower value
  definition.r[1] = 3;  // upper value
  definition.r[3] = 3;  // band height, m
  building.loadDefs.push_back(definition);
  building.memberLoads.push_back({1, 1, 1, 2, 1, 77});
  building.memberLoads.push_back({65, 1, 1, 10001, 1, 78});
  model.InstallHost(std::move(building));

  const AnalysisHostAccess host;  // the default access: the open building model
  EXPECT_EQ(host.RoomCount(1), 1);
  EXPECT_DOUBLE_EQ(host.SlabLoadArea(1, 1), 2e6);
  RoomLoadSet loads;
  ASSERT_TRUE(host.RoomLoads(1, 1, loads));
  EXPECT_EQ(loads.dead, 5);
  EXPECT_EQ(loads.airDefence, 1);
  ASSERT_EQ(loads.custom.size(), 1u);
  EXPECT_EQ(loads.custom[0].first, 10001);
  double dead = 0, live = 0;
  ASSERT_TRUE(host.MidSlabLoads(1, 1, dead, live));
  EXPECT_EQ(live, 4);
  EXPECT_FALSE(host.MidSlabLoads(1, 2, dead, live));
  EXPECT_EQ(host.SlabLoadCases(1, 1), (std::vector<int32_t>{10001}));
  const std::vector<WallExtraLoad> wall = host.WallLoads(1, 1);
  ASSERT_EQ(wall.size(), 1u);
  EXPECT_EQ(wall[0].loadCase, 2);
  EXPECT_EQ(wall[0].record.typeCode, 79);
  EXPECT_EQ(wall[0].record.upperValue, 3);
  EXPECT_EQ(wall[0].record.bandHeight, 3);
  // A floor the model does not have answers nothing.
  EXPECT_TRUE(host.WallLoads(2, 1).empty());
  EXPECT_EQ(host.RoomCount(0), 0);
}

// The host numbers a room's point and line loads of a case from 1: every one of them is read.
TEST(HostSolidLoads, EverySlabPointAndLineLoadOfARoomIsRead) {
  SolidModel model;
  kvqhost::BuildingModel building = OneFloor({{0, 0}, {6000, 0}});
  kvqhost::StandardFloor& floor = building.standardFloors[0];
  floor.rooms.emplace_back();
  floor.slabPointLoads.push_back({1, 1, {{100, 200, 0}}, 10});
  floor.slabPointLoads.push_back({1, 2, {{0, 0, 0}}, 99});  // another case
  floor.slabPointLoads.push_back({1, 1, {{300, 400, 0}}, 20});
  floor.slabLineLoads.push_back({1, 1, {{0, 0, 0}, {1000, 0, 0}}, 5});
  model.InstallHost(std::move(building));

  const AnalysisHostAccess host;
  const std::vector<FootprintLoad> points = host.SlabPointLoads(1, 1, 1);
  ASSERT_EQ(points.size(), 2u);
  EXPECT_EQ(points[0].value, 10);
  EXPECT_EQ(points[1].value, 20);
  EXPECT_EQ(points[1].footprint.size(), 1u);
  EXPECT_EQ(points[1].footprint[0].x, 300);
  const std::vector<FootprintLoad> lines = host.SlabLineLoads(1, 1, 1);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].value, 5);
  EXPECT_EQ(lines[0].footprint.size(), 2u);
}

}  // namespace
