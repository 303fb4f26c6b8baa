// Walls in solids: the section outline and its divisions, the faces of each layer, the bricks left
// out at an opening, trims at junctions, columns and solid beams, and the wall's loads on its solid.
#include "SolidTestModel.h"

#include "model/Beam.h"
#include "model/Column.h"
#include "model/Wall.h"

#include <cmath>

using namespace kvq::model;

using namespace solidtest;

namespace {

class FakeSolidHost : public modeltest::FakeHost {
 public:
  std::vector<WallExtraLoad> WallLoads(int, int) const override { return wallLoads; }
  std::vector<WallExtraLoad> wallLoads;
};

WallExtraLoad SurfaceLoad(int32_t loadCase, int type, double lower, double upper, double start = 0, double height = 3) {
  WallExtraLoad load;
  load.loadCase = loadCase;
  load.record.typeCode = type;
  load.record.lowerValue = lower;
  load.record.upperValue = upper;
  load.record.bandStart = start;
  load.record.bandHeight = height;
  return load;
}

class WallSolidTest : public ::testing::Test {
 protected:
  // A straight wall of one floor, 3000 high, from (x0, y0) to (x1, y1); node ids from firstNode.
  CPWA& Wall(int32_t n, float x0, float y0, float x1, float y1, int32_t firstNode) {
    CPWA& wall = walls[n];
    wall.id = 1000000 + n;
    wall.floor = 1;
    wall.numberOnFloor = n;
    wall.thickness = 200;
    model.AddNode(firstNode, x0, y0, 0);
    model.AddNode(firstNode + 1, x1, y1, 0);
    model.AddNode(firstNode + 2, x1, y1, 3000);
    model.AddNode(firstNode + 3, x0, y0, 3000);
    wall.corners = {firstNode, firstNode + 1, firstNode + 2, firstNode + 3};
    for (int k = 0; k < 4; ++k)
      wall.boundary.push_back(model.AddLine(firstNode * 10 + k, firstNode + k, firstNode + (k + 1) % 4)->id);
    return wall;
  }
  int32_t TopI(const CPWA& wall) const { return wall.corners[kTopI]; }
  std::size_t Faces(const CPWA& wall, int32_t key) const {
    const std::vector<SolidFace>* group = wall.solid->FaceGroup(key);
    return group ? group->size() : 0;
  }

  SolidModel model;
  FakeSolidHost host;
  std::map<int32_t, CPWA> walls;
  NodeMemberTable members;
};

TEST_F(WallSolidTest, AWallWithoutOpeningIsDividedAlongItsFourEdges) {
  CPWA& wall = Wall(1, 0, 0, 6000, 0, 1);
  SolidSectionMesh mesh;
  ASSERT_EQ(wall.MeshSolid(mesh, members), 1);
  ASSERT_EQ(mesh.outlineSides.size(), 4u);
  const std::size_t parts[] = {2, 10, 2, 10};
  for (int kind = 0; kind < 4; ++kind) EXPECT_EQ(mesh.outlineSides[kind].size(), parts[kind] + 1) << kind;
  EXPECT_TRUE(modeltest::IsAt(mesh.startPoint, 0, 0, 3000));
  EXPECT_TRUE(modeltest::IsAt(mesh.endPoint, 6000, 0, 3000));
  wall.SplitForSolid(members);
  ASSERT_TRUE(wall.solid);
  // 20 layers of 300; per layer 2 faces on top, 10 on each face, 2 at the bottom.
  EXPECT_EQ(Faces(wall, 2), 2u * 20);
  EXPECT_EQ(Faces(wall, 3), 10u * 20);
  EXPECT_EQ(Faces(wall, 4), 2u * 20);
  EXPECT_EQ(Faces(wall, 5), 10u * 20);
  EXPECT_EQ(Faces(wall, kSolidStartFace), 20u);
  EXPECT_EQ(Faces(wall, kSolidEndFace), 20u);
  EXPECT_EQ(wall.solid->bricks.size(), 20u * 20);
  EXPECT_EQ(wall.solid->bodyStart.x, 0);  // walls leave the body points at 0
  // Node chains run across the thickness: one per height group and station, three nodes each.
  EXPECT_EQ(wall.solid->nodeChains.size(), 11u * 21);
  EXPECT_EQ(wall.solid->nodeChains.front().nodes.size(), 3u);
}

TEST_F(WallSolidTest, AnOpeningMarksItsFacesAndLeavesItsBricksOut) {
  CPWA& wall = Wall(1, 0, 0, 6000, 0, 1);
  wall.openingStart = 2000;
  wall.openingWidth = 1000;
  wall.openingSill = 900;
  wall.openingHeight = 1200;
  SolidSectionMesh mesh;
  ASSERT_EQ(wall.MeshSolid(mesh, members), 1);
  // Each face of the section: 900 in 3 parts, the opening's 1200 in 4, 900 in 3.
  EXPECT_EQ(mesh.outlineSides[1].size(), 11u);
  EXPECT_EQ(mesh.outlineSides[3].size(), 11u);
  EXPECT_EQ(mesh.startNodes.size(), 33u);
  wall.SplitForSolid(members);
  ASSERT_TRUE(wall.solid);
  const auto& nodes = model.Store().nodes;
  std::size_t inOpening = 0;
  for (const SolidBrick& brick : wall.solid->bricks) {
    float x = 0, z = 0;
    for (int32_t id : brick) {
      x += nodes.at(id).x / 8;
      z += nodes.at(id).z / 8;
    }
    if (x > 2000 && x < 3000 && z > 900 && z < 2100) ++inOpening;
  }
  EXPECT_EQ(inOpening, 0u);
  // Stations 0 … 2000 in 7, to 3000 in 3, to 6000 in 10: 20 layers. The opening takes its 3 layers
  // of 4 rows of 2 bricks; the row under the sill stays.
  EXPECT_EQ(wall.solid->bricks.size(), 20u * 20 - 24);

  // A sill of 50 or less and a head within 50 of the top add no points.
  wall.openingSill = 50;
  wall.openingHeight = 2920;
  ASSERT_EQ(wall.MeshSolid(mesh, members), 1);
  EXPECT_EQ(mesh.outlineSides[1].size(), 11u);
  EXPECT_EQ(mesh.startNodes.size(), 33u);
}

TEST_F(WallSolidTest, WallsMeetingAtACornerAreExtendedOrShortened) {
  CPWA& alongX = Wall(1, 0, 0, 6000, 0, 1);
  CPWA& alongY = Wall(2, 0, 0, 0, 6000, 11);
  model.Store().nodes.erase(11);  // the second wall shares the corner nodes of the first
  model.Store().nodes.erase(14);
  alongY.corners[kBottomI] = 1;
  alongY.corners[kTopI] = 4;
  members[4] = {&alongX, &alongY};
  SolidSectionMesh mesh;
  ASSERT_EQ(alongX.MeshSolid(mesh, members), 1);
  EXPECT_NEAR(mesh.startPoint.x, -100, 1e-3);
  ASSERT_EQ(alongY.MeshSolid(mesh, members), 1);
  EXPECT_NEAR(mesh.startPoint.y, 100, 1e-3);
  // A column at the end cuts the wall at its outline instead.
  model.AddNode(50, 0, 0, 3000);
  model.AddNode(51, 0, 0, 0);
  CPCL column;
  model.PlaceColumn(column, 1000050, 50, 4, 51);
  column.section = model.AddSection(50, kShapeRect, {400, 400, 0, 0});
  members[4] = {&alongX, &alongY, &column};
  ASSERT_EQ(alongX.MeshSolid(mesh, members), 1);
  EXPECT_NEAR(mesh.startPoint.x, 200, 1e-3);
}

TEST_F(WallSolidTest, ASolidBeamOnTopLowersTheSection) {
  CPWA& wall = Wall(1, 0, 0, 6000, 0, 1);
  std::vector<int32_t> top;
  wall.EdgeGridLines(kTopEdge, top);
  ASSERT_EQ(top.size(), 1u);
  CPBE& beam = model.Store().beams.FindOrInsert(top[0]);
  beam.section = model.AddSection(9, kShapeRect, {200, 600, 0, 0});
  SolidSectionMesh mesh;
  ASSERT_EQ(wall.MeshSolid(mesh, members), 1);
  EXPECT_FLOAT_EQ(mesh.startPoint.z, 3000);  // a beam without solid changes nothing
  beam.solid = std::make_shared<CPSupSolid>();
  ASSERT_EQ(wall.MeshSolid(mesh, members), 1);
  EXPECT_FLOAT_EQ(mesh.startPoint.z, 2400);
  float lowest = 3000;
  for (const Point3f& p : mesh.startNodes) lowest = std::min(lowest, p.z);
  EXPECT_FLOAT_EQ(lowest, 0);
}

TEST_F(WallSolidTest, CurvedShiftedOrUnnumberedWallsGetNoSolid) {
  CPWA& wall = Wall(1, 0, 0, 6000, 0, 1);
  wall.SplitForSolid(members);
  ASSERT_TRUE(wall.solid);
  wall.shifted = 1;
  wall.SplitForSolid(members);
  EXPECT_FALSE(wall.solid);
  wall.shifted = 0;
  wall.numberOnFloor = 0;
  SolidSectionMesh mesh;
  EXPECT_EQ(wall.MeshSolid(mesh, members), 0);
}

TEST_F(WallSolidTest, TopLineLoadsAndSurfaceLoadsReachTheSolidNodes) {
  CPWA& wall = Wall(1, 0, 0, 6000, 0, 1);
  wall.SplitForSolid(members);
  ASSERT_TRUE(wall.solid);
  std::vector<int32_t> top;
  wall.EdgeGridLines(kTopEdge, top);
  wall.lineLoads[top[0]] = {{1, model.AddLineLoad(1, kDistributedForce, 2, {{{0, -10}}, {{-1, -10}}})}};
  host.wallLoads = {SurfaceLoad(2, 79, 2, 2)};
  wall.DistributeLoadsToSolid();
  EXPECT_NEAR(model.LoadTotal(-1)[2], -60, 1e-3);
  // 2 kN/m² over 6 × 3 m, half on each face, along the wall's normal.
  auto surface = model.LoadTotal(-2);
  EXPECT_NEAR(std::hypot(surface[0], surface[1]), 36, 1e-2);
  EXPECT_NEAR(surface[2], 0, 1e-6);
  EXPECT_FALSE(wall.solid->nodeChains.empty());
}

TEST_F(WallSolidTest, UnsetCaseSurfaceLoadsActOnOneSideOnly) {
  CPWA& wall = Wall(1, 0, 0, 6000, 0, 1);
  wall.SplitForSolid(members);
  ASSERT_TRUE(wall.solid);
  std::set<int32_t> face3, face5;
  CollectFaceNodesOfKey(*wall.solid, 3, face3);
  CollectFaceNodesOfKey(*wall.solid, 5, face5);
  for (double lower : {-2.0, 3.0}) {
    wall.solid->workMap.clear();
    wall.extraLoads = std::make_shared<std::vector<WallExtraLoad>>(1, SurfaceLoad(-9999, 75, lower, lower));
    wall.DistributeLoadsToSolid();
    const std::set<int32_t>& loaded = lower < 0 ? face5 : face3;
    const std::set<int32_t>& other = lower < 0 ? face3 : face5;
    for (int32_t id : loaded) EXPECT_EQ(wall.solid->workMap.count(id), 1u) << lower;
    for (int32_t id : other) EXPECT_EQ(wall.solid->workMap.count(id), 0u) << lower;
  }
}

TEST_F(WallSolidTest, WithoutAnApplicableLoadTheChainsAreEmptied) {
  CPWA& wall = Wall(1, 0, 0, 6000, 0, 1);
  wall.SplitForSolid(members);
  ASSERT_TRUE(wall.solid);
  host.wallLoads = {SurfaceLoad(1, 76, 2, 2)};
  wall.DistributeLoadsToSolid();
  EXPECT_TRUE(wall.solid->nodeChains.empty());
  // A band of no height is reported and carries nothing.
  host.wallLoads = {SurfaceLoad(1, 79, 2, 2, 1, 0)};
  const std::size_t before = model.log.records.size();
  wall.DistributeLoadsToSolid();
  EXPECT_GT(model.log.records.size(), before);
  EXPECT_EQ(model.LoadTotal(-1)[0], 0.0);
}

}  // namespace
