// The host's object view of the fixture: floors by natural floor, segments, supports, slabs.
#include "BuildingFixtures.h"

#include "building/HostModel.h"
#include "building/HostState.h"
#include "building/ModelReader.h"
#include "building/WepModel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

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

// Each slab views its room's edges and outline; each joint its own part of its floor's list of the
// grid lines ending at joints, in grid-line order.
TEST_F(WepModelTest, SlabsViewTheirRoomsAndJointsTheirPartsOfTheFloorsLists) {
  for (int n = 0; n < project.FloorCount(); ++n) {
    const wepModelFloor& floor = *project.FloorAt(n);
    const kvqhost::StandardFloor& source = *kvqhost::FloorAt(floor.standardFloor);
    ASSERT_EQ(floor.NumSlab(), static_cast<int>(source.rooms.size()));
    for (std::size_t s = 0; s < source.rooms.size(); ++s) {
      const kvqhost::Room& room = source.rooms[s];
      const wepSlab& slab = *floor.SlabAt(static_cast<int>(s));
      EXPECT_EQ(slab.edges.data(), room.edges.data()) << n << " " << s;
      EXPECT_EQ(slab.edges.size(), room.edges.size());
      EXPECT_EQ(slab.outline.data(), room.outline.data());
      ASSERT_EQ(slab.outline.size(), room.outline.size());
      for (std::size_t k = 0; k < room.outline.size(); ++k) {
        EXPECT_EQ(slab.Vertex(static_cast<int>(k)).x, room.outline[k].x);
        EXPECT_EQ(slab.Vertex(static_cast<int>(k)).y, room.outline[k].y);
        EXPECT_EQ(slab.VertexHeight(static_cast<int>(k)), room.outline[k].z);
      }
    }
    for (std::size_t j = 0; j < source.joints.size(); ++j) {
      std::vector<std::int32_t> ending;
      for (std::size_t g = 0; g < source.grids.size(); ++g)
        for (std::int32_t end : {source.grids[g].jointI, source.grids[g].jointJ})
          if (end == static_cast<std::int32_t>(j + 1)) ending.push_back(static_cast<std::int32_t>(g));
      const wepJointSeg& joint = *floor.JointAt(static_cast<int>(j));
      EXPECT_EQ(std::vector<std::int32_t>(joint.grids.begin(), joint.grids.end()), ending) << n << " " << j;
    }
  }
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

// What a floor answers, as numbers: per beam its grid line, its place in its continuous beam, its
// span's ends and the slabs beside it; per column its anchor and storey; per slab its vertices.
std::vector<double> FloorAnswers(const wepModelFloor& floor) {
  std::vector<double> answers{static_cast<double>(floor.naturalFloor), floor.height};
  for (int b = 0; b < floor.NumBeamSeg(); ++b) {
    const wepBeamSeg& beam = *floor.BeamSegAt(b);
    const wepBeamSpan& span = *beam.Span();
    answers.insert(answers.end(), {static_cast<double>(beam.Grid().number), beam.Grid().LengthGrid(),
                                   static_cast<double>(beam.HostBeam()->PositionOf(&beam)),
                                   static_cast<double>(beam.HostBeam()->NumSeg()), static_cast<double>(span.first),
                                   static_cast<double>(span.last), static_cast<double>(span.StartSupport().Joint()),
                                   static_cast<double>(span.EndSupport().Joint()),
                                   static_cast<double>(span.EndSupport().IsColumnSupport()), span.SectHeightStart()});
    for (int side : {wepBeamSeg::kLeft, wepBeamSeg::kRight}) {
      const wepSlab* slab = beam.SlabBeside(side);
      answers.insert(answers.end(), {beam.SlabThickness(side), slab ? static_cast<double>(slab->index) : -1.0});
    }
  }
  for (int c = 0; c < floor.NumColSeg(); ++c) {
    const wepColSeg& column = *floor.ColSegAt(c);
    answers.insert(answers.end(), {column.PointAnchor().x, column.PointAnchor().y, column.storeyLength.top});
  }
  for (int s = 0; s < floor.NumSlab(); ++s)
    for (const kvqhost::Point3& point : floor.SlabAt(s)->outline)
      answers.insert(answers.end(), {point.x, point.y, point.z});
  return answers;
}

// Floors let go are built again when asked for, in any order, from the same model: each answers as
// it did, its parts view its own lists, and the section objects are the ones handed out before.
TEST_F(WepModelTest, ReleasedFloorsAreBuiltAgainWithTheSameAnswers) {
  std::vector<std::vector<double>> before;
  for (int n = 0; n < project.FloorCount(); ++n) before.push_back(FloorAnswers(*project.FloorAt(n)));
  ASSERT_EQ(before.size(), 3u);
  ASSERT_GT(before[0].size(), 20u);
  const geSect* section = project.BeamSectAt(0);
  const std::uint64_t generation = project.SectionGeneration();

  project.ReleaseFloors();
  EXPECT_EQ(project.FloorCount(), 3);
  project.LoadProjectInfo();  // finds the floors counted and builds none
  for (int n = 2; n >= 0; --n) {
    const wepModelFloor* floor = project.FloorAt(n);
    ASSERT_NE(floor, nullptr) << n;
    EXPECT_EQ(FloorAnswers(*floor), before[static_cast<std::size_t>(n)]) << n;
    EXPECT_EQ(project.FloorAt(n), floor) << "a floor built again stays";
  }
  EXPECT_EQ(project.FloorAt(3), nullptr);
  EXPECT_EQ(project.BeamSectAt(0), section);
  EXPECT_EQ(project.SectionGeneration(), generation);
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
