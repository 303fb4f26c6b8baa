/*
 * Checks the module's copy of an open building model: what it reads, how its queries number
 * things, and what remains once the model is closed. The fixture opens a model with two standard
 * floors, then calls ReadModel, so each of its tests starts with floor 1 loaded. Tests that need
 * the other floor call ReadFlr, which replaces the floor data that later queries answer from. The
 * last test builds and installs its own documents, so it makes the open, read and close calls
 * itself.
 */
#include "BuildingFixtures.h"

#include "building/HostModel.h"
#include "building/KvqFloors.h"
#include "building/ModelCheck.h"
#include "building/ModelReader.h"
#include "building/ModelRelationData.h"

#include <gtest/gtest.h>

using namespace buildingtest;

namespace {

class ModelRelationDataTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    // A fatal failure here ends SetUp, so ReadModel never runs without an open model, and gtest
    // skips the test body.
    ASSERT_TRUE(kvqhost::OpenBuildingModel(TwoStandardFloors(), error)) << error;
    data = Get();
    data->ReadModel();
  }
  void TearDown() override {
    std::string error;
    // Some tests close the model themselves, so this can be a second close; its result is not
    // checked.
    kvqhost::CloseBuildingModel(error);
  }
  ModelRelationData* data = nullptr;
};

TEST_F(ModelRelationDataTest, ReadModelFillsTheHeaderAndTheCurrentFloor) {
  EXPECT_EQ(*data->standardCount, 2);
  EXPECT_EQ(*data->naturalCount, 3);
  EXPECT_EQ(data->naturalToStandard[2], 2);
  EXPECT_EQ(data->naturalHeights[1], 3300);
  // Heights are in millimetres but base elevations in metres: the 3000 mm first storey puts the
  // second floor's base at 3.0.
  EXPECT_DOUBLE_EQ(data->baseElevations[1], 3.0);
  EXPECT_EQ(*data->currentFloor, 1);
  EXPECT_EQ(data->joints.size(), 6u);
  EXPECT_EQ(data->roomCount, 2);
  EXPECT_EQ(data->slabCount, 3);
  EXPECT_DOUBLE_EQ(data->tolerance, 10);
  EXPECT_EQ(data->wallSectionCount, 1);
}

TEST_F(ModelRelationDataTest, TheModelCheckListFilesEntriesByTheOpenModelsFloors) {
  auto table = kvqhost::NaturalFloorTable();
  EXPECT_EQ(std::vector<int>(table.begin(), table.end()), (std::vector<int>{1, 2, 2}));
  std::string error;
  kvqhost::CloseBuildingModel(error);
  EXPECT_TRUE(kvqhost::NaturalFloorTable().empty());
}

TEST_F(ModelRelationDataTest, ReadingTheSameFloorTwiceLoadsItOnce) {
  // ReadModel has already loaded a floor, so calls are counted from here rather than from zero.
  int before = kvqhost::HostCallCount("kvqRedlyr");
  data->ReadFlr(2);
  data->ReadFlr(2);
  EXPECT_EQ(kvqhost::HostCallCount("kvqRedlyr"), before + 1);
  EXPECT_EQ(*data->currentFloor, 2);
  EXPECT_EQ(data->joints.size(), 6u);
  EXPECT_EQ(data->beams.size(), 4u);
  // Floor 1's two rooms must not linger after the switch to a floor without any.
  EXPECT_EQ(data->roomCount, 0);
  // The module's copies may be corrected in place without touching the host's tables.
  data->joints[0].dz = 250;
  EXPECT_EQ(kvqhost::OpenModel().standardFloors[1].joints[0].dz, 0);
}

TEST_F(ModelRelationDataTest, SlabNumbersAboveTheRoomCountAreMidSlabs) {
  EXPECT_FALSE(data->IsMidSlabNo(2));
  // With two rooms and three slabs, numbers 1 and 2 are rooms and 3 is the first mid slab.
  EXPECT_TRUE(data->IsMidSlabNo(3));
  double load = 0;
  data->RoomDeadLoad(2, load);
  EXPECT_DOUBLE_EQ(load, 1.6);
  data->RoomDeadLoad(3, load);
  EXPECT_DOUBLE_EQ(load, 3.0);
  data->RoomLiveLoad(3, load);
  EXPECT_DOUBLE_EQ(load, 3.5);
  data->RoomAirDefenceLoad(1, load);
  EXPECT_DOUBLE_EQ(load, 50);
  data->RoomAirDefenceLoad(3, load);
  // The variable still held 50 from room 1, so the call must write the zero itself.
  EXPECT_DOUBLE_EQ(load, 0);
  std::int32_t id = 0;
  data->SlabHostId(2, id);
  EXPECT_EQ(id, 6002);
  data->SlabHostId(3, id);
  EXPECT_EQ(id, 6101);

  int count = 0;
  std::vector<std::int32_t> edges;
  data->RoomEdges(1, count, edges);
  EXPECT_EQ(edges, (std::vector<std::int32_t>{1, 6, 3, 5}));
  data->RoomEdges(3, count, edges);  // member ids 3001, 3005 are beams 1 and 5
  EXPECT_EQ(count, 2);
  // The vector held room 1's four edges, so the new list must replace them, not follow them.
  EXPECT_EQ(edges, (std::vector<std::int32_t>{1, 5}));
}

TEST_F(ModelRelationDataTest, AMidSlabsPolygonIsTakenFromTheStoreyTop) {
  int count = 0;
  std::vector<double> x, y, z;
  data->RoomPolygon(3, count, x, y, z);
  ASSERT_EQ(count, 3);
  EXPECT_DOUBLE_EQ(x[1], 5000);
  EXPECT_DOUBLE_EQ(z[0], 100);  // the host record holds 3100 on the 3000 mm storey
  data->RoomPolygon(1, count, x, y, z);
  EXPECT_EQ(count, 4);
}

// Positive numbers are natural floors, 1 to 3 here; negative ones are standard floors, -1 and -2.
// Natural floor 3 uses standard floor 2, so 3 and -2 agree.
TEST_F(ModelRelationDataTest, SpatialFloorsFollowTheSignOfTheHostId) {
  EXPECT_FALSE(data->IsSpatialFloor(1));
  EXPECT_TRUE(data->IsSpatialFloor(2));
  EXPECT_TRUE(data->IsSpatialFloor(3));
  EXPECT_TRUE(data->IsSpatialFloor(-2));
  EXPECT_FALSE(data->IsSpatialFloor(-1));
  // Taken after the valid queries, so only the out-of-range ones below could raise the count.
  int asked = kvqhost::HostCallCount("kvqGetBzcId");
  EXPECT_FALSE(data->IsSpatialFloor(0));
  EXPECT_FALSE(data->IsSpatialFloor(4));
  EXPECT_FALSE(data->IsSpatialFloor(-3));
  EXPECT_EQ(data->FloorPetroDevice(4), 0);
  EXPECT_EQ(kvqhost::HostCallCount("kvqGetBzcId"), asked);  // out of range: the host is not asked
  EXPECT_EQ(data->FloorPetroDevice(1), 7);
  EXPECT_EQ(data->FloorPetroDevice(2), 0);
}

TEST_F(ModelRelationDataTest, JointAndMemberQueries) {
  EXPECT_EQ(data->JointWalls(1), (std::vector<std::int32_t>{1}));
  EXPECT_EQ(data->JointBeams(2), (std::vector<std::int32_t>{1, 2, 5}));
  EXPECT_EQ(data->JointColumn(5), (std::vector<std::int32_t>{5}));
  EXPECT_EQ(data->WallJointI(2), 3);
  EXPECT_EQ(data->WallJointJ(2), 6);
  EXPECT_EQ(data->BeamJointJ(5), 5);
  EXPECT_EQ(data->BeamArcNo(5), 2);
  EXPECT_EQ(data->BeamArcNo(1), 0);
  EXPECT_EQ(data->GridAxisKey(data->beams[2]), data->GridAxisKey(data->beams[3]));
  data->ReadFlr(2);
  // Joint numbers refer to the floor loaded last: this is joint 2 of floor 2.
  EXPECT_TRUE(data->JointColumn(2).empty());
}

// Section numbers start at 1, and the fixture has one section, so 0 and 2 lie just outside on
// either side.
TEST_F(ModelRelationDataTest, WallSectionObjectsOutOfRangeAreNull) {
  EXPECT_EQ(data->WallSectObject(0), nullptr);
  EXPECT_EQ(data->WallSectObject(2), nullptr);
  ASSERT_NE(data->WallSectObject(1), nullptr);
  EXPECT_EQ(data->WallSectObject(1)->thickness, 200);
}

TEST_F(ModelRelationDataTest, ClosingTheProjectLeavesNoPointerIntoIt) {
  std::string error;
  kvqhost::CloseBuildingModel(error);
  EXPECT_EQ(Get()->naturalToStandard, nullptr);
  EXPECT_EQ(Get()->project, nullptr);
  EXPECT_FALSE(Get()->IsSpatialFloor(1));
}

// A joint with as many beams as a first ask has room for (eight), or more, still gets all of them:
// joint 2 of the fixture carries beams 1, 2 and 5, and five or seven more lines run from it to new
// joints.
TEST(ModelRelationDataJointsTest, AJointsListIsNeverCut) {
  // With the three beams already there, the totals are 8, which just fills the first ask, and 10,
  // which exceeds it.
  for (const int added : {5, 7}) {
    nlohmann::json document = FixtureDocument();
    auto& floor = document["standardFloors"][0];
    std::vector<std::int32_t> expected{1, 2, 5};
    for (int k = 0; k < added; ++k) {
      floor["joints"].push_back({{"id", 1101 + k}, {"x", 6000 + 1000 * k}, {"y", 9000}});
      // Grids name joints, and beams name grids, by place in the floor's lists counted from 1, not
      // by id. For k = 0, the new joint is 7, the grid 8 and the beam 6.
      floor["grids"].push_back({{"id", 2101 + k}, {"i", 2}, {"j", 7 + k}, {"axis", 1}});
      floor["beams"].push_back({{"id", 3101 + k}, {"sect", 1}, {"grid", 8 + k}});
      expected.push_back(6 + k);
    }
    kvqhost::InstallBuildingModel(kvqhost::ReadBuildingModelText(document.dump()), "");
    ModelRelationData* data = Get();
    data->ReadModel();
    EXPECT_EQ(data->JointBeams(2), expected) << added << " added";
    // The first new joint is the far end of its line, so beams must be found from either end.
    EXPECT_EQ(data->JointBeams(7), (std::vector<std::int32_t>{6})) << added << " added";
    std::string error;
    kvqhost::CloseBuildingModel(error);
  }
}

}  // namespace
