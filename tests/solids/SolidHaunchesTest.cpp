// Haunches on solids: a slab-edge haunch lowers the nodes under a top node in equal steps, the
// lowest by the full depth, to new nodes; beam-end haunches lower the bottom nodes within the
// haunch length, by nothing when the host gives no depth.
#include "SolidTestModel.h"

#include "generation/driver/CPProcSS.h"
#include "generation/solids/SolidStepTables.h"
#include "model/Beam.h"
#include "model/Column.h"
#include "model/Slab.h"

using namespace kvq::model;
using namespace solidtest;

namespace {

// A 600 × 600 column (host entity 5001, number 1 on its floor) from node `top` down to node
// `bottom`, and solid slab 1000301 on the line from node 1000001 to node 1000003: one element layer
// under top nodes 1000101… at the given x on the column's axis (z 3000), each with a node 120 below.
void AddColumnAndSolidSlab(SolidModel& model, int32_t top, int32_t bottom, const std::array<float, 3>& xs) {
  CPCL column;
  model.PlaceColumn(column, top, top, top, bottom);
  column.numberOnFloor = 1;
  column.hostEntityId = 5001;
  column.section = model.AddSection(1, kShapeRect, {600, 600, 0, 0});
  model.Store().AddColumn(column);
  CPSB slab;
  slab.id = 1000301;
  slab.floor = 1;
  slab.boundary = {model.AddLine(1000021, 1000001, 1000003)->id};
  slab.solid = std::make_shared<CPSupSolid>();
  SolidFace face{};
  for (int k = 0; k < 3; ++k) {
    model.AddNode(1000101 + k, xs[k], 0, 3000);
    model.AddNode(1000111 + k, xs[k], 0, 2880);
    face[k] = 1000101 + k;
    slab.solid->bricks.push_back(
        {1000101 + k, 1000101 + k, 1000101 + k, 1000101 + k, 1000111 + k, 1000111 + k, 1000111 + k, 1000111 + k});
  }
  slab.solid->faces.emplace(kSolidStartFace, std::vector<SolidFace>{face});
  model.Store().AddSlab(slab);
}

class SolidHaunchesTest : public ::testing::Test {
 protected:
  float Z(int32_t node) { return model.Store().GetNodeCoord(node).z; }

  SolidModel model;
  CPProcSS pipeline{&model.Store()};
};

TEST_F(SolidHaunchesTest, ASlabEdgeHaunchLowersTheNodesUnderItsTopNodeInEqualSteps) {
  // Two element layers: top node 1000001 on the edge line, 1000002 and 1000003 under it.
  model.AddNode(1000001, 0, 0, 3000);
  model.AddNode(1000002, 0, 0, 2940);
  model.AddNode(1000003, 0, 0, 2880);
  model.AddNode(1000011, 6000, 0, 3000);
  model.AddLine(1000021, 1000001, 1000011);
  CPSB slab;
  slab.id = 1000301;
  slab.floor = 1;
  slab.hostEntityId = 77;
  slab.boundary = {1000021};
  slab.solid = std::make_shared<CPSupSolid>();
  slab.solid->bricks = {{1000001, 1000001, 1000001, 1000001, 1000002, 1000002, 1000002, 1000002},
                        {1000002, 1000002, 1000002, 1000002, 1000003, 1000003, 1000003, 1000003}};
  slab.solid->faces.emplace(kSolidStartFace, std::vector<SolidFace>{{1000001, 1000001, 1000001, 0}});
  model.Store().AddSlab(slab);
  model.Store().wallOffsets[1000301] = {{1000021, 400.0f, 300.0f}};

  kvq::gen::ApplySolidHaunches(pipeline);
  const CPSupSolid& solid = *model.Store().slabs.Find(1000301)->solid;
  EXPECT_EQ(solid.bricks[0][0], 1000001);  // the top stays
  EXPECT_EQ(Z(solid.bricks[0][4]), 2940.0f - 150.0f);
  EXPECT_EQ(Z(solid.bricks[1][4]), 2880.0f - 300.0f);
  EXPECT_EQ(Z(1000003), 2880.0f);  // the old node stays where it was
  EXPECT_NE(solid.bricks[1][4], 1000003);
}

TEST_F(SolidHaunchesTest, ACapitalOfTheFlatKindAddsItsInnerDepthToTheOuterOne) {
  kvqhost::BuildingModel host = OneFloor({{0, 0}});
  kvqhost::HostColumn record;
  record.sect = 1;
  record.joint = 1;
  record.id = 5001;
  host.standardFloors[0].columns.push_back(record);
  kvqhost::ColumnExtra capital;
  capital.capital = {5, 1200, 1200, 200, 2400, 2400, 150};
  auto square = [](double half) {
    return std::vector<kvqhost::Point3>{{-half, -half, 0}, {half, -half, 0}, {half, half, 0}, {-half, half, 0}};
  };
  std::vector<kvqhost::Point3> first = square(9000);  // the first half of the first list is not used
  for (const kvqhost::Point3& p : square(600)) first.push_back(p);
  capital.capitalCut = {first, square(1200)};
  host.standardFloors[0].columnExtras.push_back(capital);
  model.InstallHost(std::move(host));

  model.AddNode(1000001, 0, 0, 3000, 1);
  model.AddNode(1000002, 0, 0, 0);
  model.AddNode(1000003, 3000, 0, 3000);
  // Top nodes over the inner part, over the outer part only and beyond both, each with a node under it.
  AddColumnAndSolidSlab(model, 1000001, 1000002, {400, 1000, 2000});

  kvq::gen::ApplySolidHaunches(pipeline);
  const CPSupSolid& solid = *model.Store().slabs.Find(1000301)->solid;
  EXPECT_EQ(Z(solid.bricks[0][4]), 2880.0f - 350.0f);
  EXPECT_EQ(Z(solid.bricks[1][4]), 2880.0f - 150.0f);
  EXPECT_EQ(solid.bricks[2][4], 1000113);
}

// A 600 × 600 column standing on node 1000001 of a solid slab with the foot record, and three top
// nodes of the slab at x = 200, 800 and 2000 on the column's axis, each with a node 120 below it:
// how far each of those lower nodes moves down.
std::array<float, 3> LoweringUnderFoot(SolidModel& model, CPProcSS& pipeline, std::vector<int32_t> foot) {
  kvqhost::BuildingModel host = OneFloor({{0, 0}});
  kvqhost::HostColumn record;
  record.sect = 1;
  record.joint = 1;
  record.id = 5001;
  host.standardFloors[0].columns.push_back(record);
  kvqhost::ColumnExtra extra;
  extra.foot = std::move(foot);
  host.standardFloors[0].columnExtras.push_back(extra);
  model.InstallHost(std::move(host));

  model.AddNode(1000001, 0, 0, 3000, 1);
  model.AddNode(1000002, 0, 0, 6000);
  model.AddNode(1000003, 3000, 0, 3000);
  AddColumnAndSolidSlab(model, 1000002, 1000001, {200, 800, 2000});

  kvq::gen::ApplySolidHaunches(pipeline);
  std::array<float, 3> lowering{};
  const CPSupSolid& solid = *model.Store().slabs.Find(1000301)->solid;
  for (std::size_t k = 0; k < 3; ++k) lowering[k] = 2880.0f - model.Store().GetNodeCoord(solid.bricks[k][4]).z;
  return lowering;
}

// A foot 2400 wide, 300 deep over the column and at its edge, 500 where its slope starts at the
// column face: 300 + (1200 - 800) × 200 / 900 = 388.9 at x = 800, nothing beyond the foot.
TEST_F(SolidHaunchesTest, AFootLowersTheSlabFromTheColumnFaceToItsEdge) {
  const std::array<float, 3> lowering = LoweringUnderFoot(model, pipeline, {0, 2, 2400, 2400, 300, 500});
  EXPECT_NEAR(lowering[0], 300.0f, 0.01f);
  EXPECT_NEAR(lowering[1], 388.89f, 0.01f);
  EXPECT_EQ(lowering[2], 0.0f);
}

// A cone foot 1200 wide and 300 deep at 45°: full depth to x = 600, then down to nothing at
// 600 + 300 / tan 45° = 900, so 100 at x = 800.
TEST_F(SolidHaunchesTest, AConeFootTapersFromItsDepthToNothingAtItsOuterEdge) {
  const std::array<float, 3> lowering = LoweringUnderFoot(model, pipeline, {0, 1, 1200, 1200, 300, 45});
  EXPECT_NEAR(lowering[0], 300.0f, 0.01f);
  EXPECT_NEAR(lowering[1], 100.0f, 0.01f);
  EXPECT_EQ(lowering[2], 0.0f);
}

TEST_F(SolidHaunchesTest, BeamEndHaunchesLowerTheBottomNodesWithinTheirLength) {
  CPBE beam;
  beam.id = 1000001;
  beam.floor = 1;
  beam.hostEntityId = 9001;
  beam.solid = std::make_shared<CPSupSolid>();
  beam.solid->startPoint = {0, 0, 3000};
  beam.solid->endPoint = {6000, 0, 3000};
  const std::array<float, 5> xs{0, 500, 1000, 3000, 6000};
  SolidFace bottom{};
  std::vector<SolidFace> faces;
  for (int k = 0; k < 5; ++k) {
    model.AddNode(1000101 + k, xs[k], 0, 2400);
    bottom[k % 4] = 1000101 + k;
    if (k % 4 == 3 || k == 4) faces.push_back(bottom), bottom = {};
  }
  beam.solid->faces.emplace(4, faces);
  model.Store().AddBeam(beam);
  model.host.properties[{9001, L"beamjy1"}] = {27, {0, 1000, 200, 0, 0, 0, 100}};
  model.host.properties[{9001, L"beamjy2sp"}] = {27, {0, 500, 100, 0, 0}};  // no depth at end 2

  kvq::gen::ApplySolidHaunches(pipeline);
  std::vector<float> heights;
  for (const SolidFace& face : model.Store().beams.Find(1000001)->solid->faces.find(4)->second)
    for (int32_t node : face)
      if (node != 0) heights.push_back(Z(node));
  // End 1 reaches 1000 mm: 200 at the beam end, 150 halfway; end 2's haunch has no depth.
  EXPECT_EQ(heights, (std::vector<float>{2200, 2250, 2400, 2400, 2400}));
}

}  // namespace
