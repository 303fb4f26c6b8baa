/*
 * Checks the member lists CSMLayData holds for a floor: how many members a joint keeps, what an
 * unknown joint answers, and when the host is read again. HubModel() builds one crowded joint in
 * memory, the fixture installs it as the shared host model, and each test loads a floor into its
 * own CSMLayData. A positive floor number means a natural floor, a negative one a standard floor.
 */
#include "building/HostModel.h"
#include "building/ModelRelationData.h"
#include "services/FloorModelData.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using kvq::services::JointBeamRecord;
using kvq::services::JointWallRecord;

using namespace kvqhost;

namespace {

// A hub joint met by 20 beams, 28 braces and 18 walls (the first of section code 37), on the
// one standard floor of three natural floors; the spoke joints lie on a circle around the hub.
BuildingModel HubModel() {
  BuildingModel model;
  model.naturalFloors.assign(3, NaturalFloor{1, 3000, 0, 1, 1, 1});
  model.beamSections.push_back(HostSection{1, 6, 300, 600});
  model.braceSections.push_back(HostSection{1, 6, 200, 200});
  model.wallSections.push_back(HostWallSect{1, 200, 0, 6, 37});
  model.wallSections.push_back(HostWallSect{1, 200, 0, 6, 0});
  StandardFloor floor;
  floor.hostId = 1;
  floor.height = 3000;
  const int spokes = 28;
  std::int32_t id = 1;
  // The hub comes first and so is joint 1; the spokes are joints 2 to 29, and grid k + 1 joins the
  // hub to joint k + 2.
  floor.joints.push_back(HostJoint{0, 0, id++, 0});
  for (int k = 0; k < spokes; ++k) {
    double a = 2 * 3.141592653589793 * k / spokes;
    floor.joints.push_back(HostJoint{5000 * std::cos(a), 5000 * std::sin(a), id++, 0});
  }
  floor.jointInfo.resize(floor.joints.size());
  for (int k = 0; k < spokes; ++k) floor.grids.push_back(HostGrid{0, 1, k + 2, id++});
  // One beam more than the 19 a joint keeps; the 28 braces below are likewise one over their 27.
  for (int k = 0; k < 20; ++k) floor.beams.push_back(HostBeam{1, k + 1, 0, 0, 0, id++});
  for (int k = 0; k < spokes; ++k) {
    HostBrace brace;
    brace.sect = 1;
    brace.jointI = k + 2;
    brace.jointJ = 1;
    brace.id = id++;
    floor.braces.push_back(brace);
  }
  // Wall 1 takes the section of code 37, which joint lists leave out; the other 17 are one over
  // the limit of 16.
  for (int k = 0; k < 18; ++k) floor.walls.push_back(HostWall{k == 0 ? 1 : 2, k + 1, 0, 0, 0, 0, id++});
  floor.columns.push_back(HostColumn{1, 3, 0, 0, 0, id++});
  floor.columns.push_back(HostColumn{1, 3, 0, 0, 0, id++});
  model.columnSections.push_back(HostSection{1, 6, 500, 500});
  model.standardFloors.push_back(floor);
  return model;
}

class FloorModelDataTest : public ::testing::Test {
 protected:
  void SetUp() override {
    InstallBuildingModel(HubModel(), "");
    // Must follow the install, so that it reads the new model; a test that swaps the model repeats
    // both steps.
    Get()->ReadModel();
  }
  void TearDown() override {
    std::string error;
    CloseBuildingModel(error);
  }
};

TEST_F(FloorModelDataTest, JointListsKeepTheFirstMembersUpToTheirCapacity) {
  CSMLayData data;
  data.LoadFloorModel(1);
  const JointBeamRecord* beams = data.BeamsAtJoint(1);
  ASSERT_NE(beams, nullptr);
  EXPECT_EQ(beams->count, 19);
  EXPECT_EQ(beams->members[18], 19);
  EXPECT_EQ(data.BracesAtJoint(1)->count, 27);
  EXPECT_EQ(data.BracesAtJoint(1)->members[26], 27);
  const JointWallRecord* walls = data.WallsAtJoint(1);
  EXPECT_EQ(walls->count, 16);
  // Wall 1 has the section of code 37: it is in no joint's list.
  EXPECT_EQ(walls->members[0], 2);
  // Joint 2 is met by wall 1 alone, the one left out; joint 3 has wall 2.
  EXPECT_EQ(data.WallsAtJoint(2)->count, 0);
  EXPECT_EQ(data.WallsAtJoint(3)->count, 1);
  EXPECT_EQ(data.BeamsAtJoint(2)->count, 1);
}

TEST_F(FloorModelDataTest, ColumnsAndJointsOutOfRange) {
  CSMLayData data;
  data.LoadFloorModel(-1);
  EXPECT_EQ(data.ColumnOnJoint(3), 2);  // two columns on one joint: the last wins
  EXPECT_EQ(data.ColumnOnJoint(1), 0);
  EXPECT_EQ(data.ColumnOnJoint(0), 0);
  // The floor has 29 joints, so 30 is the first number past the end.
  EXPECT_EQ(data.ColumnOnJoint(30), 0);
  EXPECT_EQ(data.BeamsAtJoint(0), nullptr);
  EXPECT_EQ(data.WallsAtJoint(30), nullptr);
  EXPECT_EQ(data.BracesAtJoint(-1), nullptr);
}

TEST_F(FloorModelDataTest, LoadingTheFloorHeldReadsTheHostOnce) {
  CSMLayData data;
  int before = HostCallCount("kvqOpenProjectToMem");
  // 3, -1 and 2 all lead to standard floor 1, so only the first load reads the host.
  data.LoadFloorModel(3);
  data.LoadFloorModel(-1);
  data.LoadFloorModel(2);
  EXPECT_EQ(HostCallCount("kvqOpenProjectToMem"), before + 1);
  EXPECT_EQ(data.floor, 1);
  EXPECT_EQ(data.hostJoints.size(), 29u);
  EXPECT_EQ(data.hostWalls.size(), 18u);
  EXPECT_TRUE(data.hostKindN3.empty());
}

TEST_F(FloorModelDataTest, AFloorWithoutJointsAnswersNothing) {
  BuildingModel model = HubModel();
  // No natural floor stands on this empty second floor, so the test reaches it by its standard
  // number, -2.
  model.standardFloors.push_back(StandardFloor());
  InstallBuildingModel(std::move(model), "");
  Get()->ReadModel();
  CSMLayData data;
  data.LoadFloorModel(-2);
  EXPECT_EQ(data.floor, 2);
  EXPECT_EQ(data.BeamsAtJoint(1), nullptr);
  EXPECT_EQ(data.ColumnOnJoint(1), 0);
}

}  // namespace
