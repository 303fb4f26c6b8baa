// The host's object view of the fixture: floors by natural floor, segments, supports, slabs.
#include "BuildingFixtures.h"

#include "building/HostModel.h"
#include "building/ModelReader.h"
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
  EXPECT_EQ(project.BeamSectRecordAt(0)->h, 600);
  EXPECT_EQ(project.ColSectAt(1), nullptr);
  // The section objects carry the records' shapes.
  ASSERT_NE(project.BeamSectAt(0), nullptr);
  EXPECT_DOUBLE_EQ(project.BeamSectAt(0)->H(), project.BeamSectRecordAt(0)->h);
  EXPECT_DOUBLE_EQ(project.BeamSectAt(0)->B(), project.BeamSectRecordAt(0)->b);
  EXPECT_EQ(project.BeamSectAt(0), project.BeamSectAt(0));
}

TEST_F(WepModelTest, BeamSegmentsKnowTheirGridAndSupports) {
  wepModelFloor* floor = project.FloorAt(0);
  floor->Prepare(4096);
  const wepBeamSeg* beam = floor->BeamSegAt(4);  // beam 5 on grid 6, joints 2 and 5
  ASSERT_NE(beam, nullptr);
  EXPECT_EQ(beam->Grid().Axis(), 3);
  EXPECT_DOUBLE_EQ(beam->Grid().LengthGrid(), 6000);
  EXPECT_DOUBLE_EQ(beam->Direction1().y, 1);
  ASSERT_NE(beam->Span(), nullptr);
  EXPECT_EQ(beam->Span()->StartSupport().Joint(), 2);
  EXPECT_TRUE(beam->Span()->StartSupport().IsColumnSupport());
  EXPECT_FALSE(beam->Span()->StartSupport().IsWallSupport());
  EXPECT_EQ(floor->BeamSegAt(5), nullptr);
  EXPECT_EQ(floor->FindWallsByJoint(0), (std::vector<std::int32_t>{0}));
  EXPECT_EQ(floor->JointById(1005)->columnId, 4005);
  ASSERT_NE(floor->SlabAt(1), nullptr);
  EXPECT_EQ(floor->SlabAt(1)->VertexCount(), 4);

  // Beams 1 and 2 follow each other on axis 1; every joint carries a column: one span each.
  const wepHostBeam* chain = floor->BeamSegAt(0)->HostBeam();
  ASSERT_NE(chain, nullptr);
  EXPECT_EQ(chain, floor->BeamSegAt(1)->HostBeam());
  EXPECT_EQ(chain->SupportCount(), 3);
  EXPECT_EQ(chain->spans.size(), 2u);
  EXPECT_EQ(chain->PositionOf(floor->BeamSegAt(1)), 1);
}

// A second load keeps the floors it built and takes the model's code family again; a model
// installed over it is loaded afresh (natural floor 3 goes with it).
TEST_F(WepModelTest, ASecondLoadKeepsTheFloorsUntilAnotherModelIsInstalled) {
  const wepModelFloor* first = project.FloorAt(0);
  project.SetCodeFamily(2);
  project.LoadProjectInfo();
  EXPECT_EQ(project.FloorAt(0), first);
  EXPECT_EQ(project.CodeFamily(), 0);

  nlohmann::json document = FixtureDocument();
  document["naturalFloors"].erase(2);
  kvqhost::InstallBuildingModel(kvqhost::ReadBuildingModelText(document.dump()), "");
  EXPECT_EQ(project.FloorCount(), 0);
  project.LoadProjectInfo();
  EXPECT_EQ(project.FloorCount(), 2);
  project.ClearData();
  project.LoadProjectInfo();
  EXPECT_EQ(project.FloorCount(), 2);
}

TEST_F(WepModelTest, ASpanRunsOverSegmentsBetweenSupports) {
  // On natural floor 2 beams 1 and 2 lie on one axis, the second drawn backwards, and joint 2
  // between them carries nothing.
  nlohmann::json document = FixtureDocument();
  auto& floor2 = document["standardFloors"][1];
  floor2["axes"] = {{{"i", 1}, {"j", 3}}};
  floor2["grids"][0]["axis"] = 1;
  floor2["grids"][1] = {{"id", 12002}, {"i", 3}, {"j", 2}, {"axis", 1}};
  kvqhost::InstallBuildingModel(kvqhost::ReadBuildingModelText(document.dump()), "");
  project.LoadProjectInfo();
  const wepModelFloor* floor = project.FloorAt(1);
  const wepBeamSeg* second = floor->BeamSegAt(1);
  const wepHostBeam* chain = second->HostBeam();
  EXPECT_EQ(chain->PositionOf(second), 1);
  EXPECT_TRUE(chain->RunsAgainst(1));
  EXPECT_FALSE(chain->RunsAgainst(0));
  EXPECT_EQ(chain->SupportCount(), 2);
  EXPECT_EQ(chain->SupportAt(1)->Joint(), 3);
  const wepBeamSpan* span = second->Span();
  EXPECT_EQ(span, floor->BeamSegAt(0)->Span());
  int segment = -1;
  double t = -1;
  ASSERT_EQ(span->DispatchParamToGrid(0.6, 1, segment, t), 1);
  EXPECT_EQ(segment, 1);
  EXPECT_NEAR(t, 0.8, 1e-12);  // 20% into the second segment, which runs from joint 3 to 2
  ASSERT_EQ(span->DispatchParamToGrid(0, 1, segment, t), 1);
  EXPECT_EQ(segment, 0);
  EXPECT_EQ(t, 0);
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
