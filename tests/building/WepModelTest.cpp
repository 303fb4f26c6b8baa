// The host's object view of the fixture: floors by natural floor, segments, supports, slabs.
#include "BuildingFixtures.h"

#include "building/HostModel.h"
#include "building/WepModel.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace buildingtest;

namespace {

class WepModelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    ASSERT_TRUE(kvqhost::OpenBuildingModel(TwoStandardFloors(), error)) << error;
    project.LoadProjectInfo();
  }
  void TearDown() override {
    std::string error;
    kvqhost::CloseBuildingModel(error);
  }
  wepProjectInfo& project = wepProjectInfo::Instance();
};

TEST_F(WepModelTest, FloorsFollowTheNaturalFloors) {
  EXPECT_EQ(project.FloorCount(), 3);
  ASSERT_NE(project.FloorAt(2), nullptr);
  EXPECT_EQ(project.FloorAt(2)->standardFloor, 2);
  EXPECT_EQ(project.FloorAt(3), nullptr);
  EXPECT_EQ(project.FloorAt(-1), nullptr);
  EXPECT_EQ(project.BeamSectAt(0)->h, 600);
  EXPECT_EQ(project.ColSectAt(1), nullptr);
}

TEST_F(WepModelTest, BeamSegmentsKnowTheirGridAndSupports) {
  wepModelFloor* floor = project.FloorAt(0);
  floor->Prepare(4096);
  const wepBeamSeg* beam = floor->BeamSegAt(4);  // beam 5 on grid 6, joints 2 and 5
  ASSERT_NE(beam, nullptr);
  EXPECT_EQ(beam->Grid().Axis(), 3);
  EXPECT_DOUBLE_EQ(beam->Grid().LengthGrid(), 6000);
  EXPECT_DOUBLE_EQ(beam->Direction1().y, 1);
  EXPECT_EQ(beam->Span().StartSupport().Joint(), 2);
  EXPECT_TRUE(beam->Span().StartSupport().IsColumnSupport());
  EXPECT_FALSE(beam->Span().StartSupport().IsWallSupport());
  double t = 0;
  EXPECT_EQ(beam->Span().DispatchParamToGrid(0.25, 1, t), &beam->Grid());
  EXPECT_DOUBLE_EQ(t, 0.75);
  EXPECT_EQ(floor->BeamSegAt(5), nullptr);
  EXPECT_EQ(floor->FindWallsByJoint(0), (std::vector<std::int32_t>{0}));
  EXPECT_EQ(floor->JointById(1005)->columnId, 4005);
  ASSERT_NE(floor->SlabAt(1), nullptr);
  EXPECT_EQ(floor->SlabAt(1)->VertexCount(), 4);
}

TEST_F(WepModelTest, ClosingTheProjectClearsTheObjectView) {
  std::string error;
  kvqhost::CloseBuildingModel(error);
  EXPECT_EQ(project.FloorCount(), 0);
  EXPECT_EQ(project.FloorAt(0), nullptr);
}

TEST(WepBraceSegTest, LevelsAndAngleFromTheVertical) {
  wepBraceSeg brace;
  brace.level1 = 3000;
  brace.level2 = 0;
  brace.point1 = {0, 0};
  brace.point2 = {3000, 0};
  EXPECT_DOUBLE_EQ(brace.DirectionZ() * 180 / 3.141592653589793, 45);
}

}  // namespace
