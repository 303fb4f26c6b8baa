// Operations on the solid record: end-face node counts, node chains of slabs and walls, bricks that
// reach beyond the body segment, and the nodes of a face group.
#include "SolidTestModel.h"

using namespace kvq::model;

using namespace solidtest;

namespace {

TEST(SolidRecordTest, EndFaceNodeCountsFollowTheBrickShape) {
  CPSupSolid solid;
  solid.bricks = {{1, 2, 3, 4, 5, 6, 7, 8}, {1, 2, 3, 4, 5, 6, 0, 0}};
  EXPECT_EQ(MeshFaceNodeCount(solid, 1), 4);
  EXPECT_EQ(MeshFaceNodeCount(solid, 2), 3);
  EXPECT_EQ(MeshFaceNodeCount(solid, 3), 0);
  solid.faces.emplace(2, std::vector<SolidFace>{{1, 2, 3, 0}});
  solid.faces.emplace(2, std::vector<SolidFace>{{4, 5, 6, 7}});
  solid.faces.emplace(3, std::vector<SolidFace>{{8, 9, 10, 11}});
  std::set<int32_t> nodes;
  CollectFaceNodesOfKey(solid, 2, nodes);
  EXPECT_EQ(nodes, (std::set<int32_t>{1, 2, 3, 4, 5, 6, 7}));
  float out[9];
  const float a[3] = {1, 2, 3}, b[3] = {4, 5, 6}, c[3] = {7, 8, 9};
  CopyThreePoints(a, b, c, out);
  EXPECT_EQ(out[0], 1);
  EXPECT_EQ(out[8], 9);
}

TEST(SolidRecordTest, SlabChainsGatherTheNodesUnderEachTopNode) {
  SolidModel model;
  // Two columns of nodes 5 mm apart at most, three levels each.
  for (int level = 0; level < 3; ++level) {
    model.AddNode(10 + level, 0, 0, 200.0f - 100 * level);
    model.AddNode(20 + level, 1000, 2, 200.0f - 100 * level);
  }
  CPSupSolid solid;
  solid.faces.emplace(kSolidStartFace, std::vector<SolidFace>{{10, 20, 0, 0}});
  solid.bricks = {{10, 20, 11, 21, 0, 0, 0, 0}, {11, 21, 12, 22, 0, 0, 0, 0}};
  BuildSlabSolidNodeChains(solid, model.Store().nodes, {1, 0, 0}, {0, 1, 0}, {0, 0, -1});
  ASSERT_EQ(solid.nodeChains.size(), 2u);
  EXPECT_EQ(solid.nodeChains[0].nodes, (std::vector<int32_t>{10, 11, 12}));  // downwards
  EXPECT_EQ(solid.nodeChains[1].nodes, (std::vector<int32_t>{20, 21, 22}));
  EXPECT_EQ(solid.nodeChains[1].secondAttribute, (std::array<float, 3>{0, 1, 0}));
  // Without the top faces no chain is added.
  CPSupSolid bare;
  bare.bricks = solid.bricks;
  BuildSlabSolidNodeChains(bare, model.Store().nodes, {1, 0, 0}, {0, 1, 0}, {0, 0, -1});
  EXPECT_TRUE(bare.nodeChains.empty());
}

TEST(SolidRecordTest, WallChainsRunAcrossTheWallAndAreBuiltOnce) {
  SolidModel model;
  // A wall along x, 200 thick: at two stations three nodes across its thickness, on one level.
  int32_t id = 1;
  for (float x : {0.0f, 1000.0f})
    for (float y : {-100.0f, 0.0f, 100.0f}) model.AddNode(id++, x, y, 3000);
  CPSupSolid solid;
  solid.startPoint = {0, 0, 3000};
  solid.endPoint = {1000, 0, 3000};
  solid.faces.emplace(3, std::vector<SolidFace>{{1, 4, 0, 0}});  // the face at y = −100
  solid.bricks = {{1, 2, 3, 4, 5, 6, 0, 0}};
  BuildWallSolidNodeChains(solid, 0, model.Store().nodes, {1, 0, 0}, {0, 0, 1}, {0, 1, 0});
  ASSERT_EQ(solid.nodeChains.size(), 2u);
  EXPECT_EQ(solid.nodeChains[0].nodes, (std::vector<int32_t>{1, 2, 3}));
  EXPECT_EQ(solid.nodeChains[1].nodes, (std::vector<int32_t>{4, 5, 6}));
  EXPECT_EQ(solid.nodeChains[0].firstAttribute, (std::array<float, 3>{1, 0, 0}));
  // With chains present only the order, the removal of one-node chains and the attributes change.
  solid.nodeChains.push_back({{9}, {}, {}});
  std::reverse(solid.nodeChains[0].nodes.begin(), solid.nodeChains[0].nodes.end());
  BuildWallSolidNodeChains(solid, 0, model.Store().nodes, {1, 0, 0}, {0, 0, 2}, {0, 1, 0});
  ASSERT_EQ(solid.nodeChains.size(), 2u);
  EXPECT_EQ(solid.nodeChains[0].nodes, (std::vector<int32_t>{1, 2, 3}));
  EXPECT_EQ(solid.nodeChains[0].secondAttribute, (std::array<float, 3>{0, 0, 2}));
}

TEST(SolidRecordTest, BricksReachingBeyondTheBodySegmentAreCollected) {
  SolidModel model;
  model.AddNode(1, -6, 0, 0);
  model.AddNode(2, -4, 0, 0);
  model.AddNode(3, 100, 0, 0);
  model.AddNode(4, 200, 0, 0);
  CPSupSolid solid;
  solid.bodyStart = {0, 0, 0};
  solid.bodyEnd = {1000, 0, 0};
  solid.bricks = {{1, 3, 4, 0, 0, 0, 0, 0}, {2, 3, 4, 0, 0, 0, 0, 0}, {3, 1, 4, 0, 0, 0, 0, 0}};
  std::set<int32_t> beyond;
  CollectElementsBeyondSegment(solid, model.Store().nodes, beyond);
  EXPECT_TRUE(beyond.empty());  // solidAux 0: nothing is collected
  solid.solidAux = 1;
  CollectElementsBeyondSegment(solid, model.Store().nodes, beyond);
  // The first reaches 6 before the start; the second stays within 5; the third stops at its inner
  // first node.
  EXPECT_EQ(beyond, (std::set<int32_t>{1}));
}

}  // namespace
