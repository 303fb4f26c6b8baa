// Tying nodes into solids and restraining faces to solids: elements that hold a node (both of two
// that share the plane it lies on), base faces tied to a supported node, the face matching with its
// kind filter and its never-twice rule, the coplanarity test, and the small text and value helpers.
#include "SolidTestModel.h"

#include "generation/Generation.h"
#include "generation/solids/SolidMeshExchange.h"
#include "generation/solids/SolidTies.h"
#include "model/Column.h"
#include "model/Node.h"
#include "specrecords/SpecialDefinitions.h"

using namespace kvq::model;
using namespace solidtest;

namespace {

// A 100 × 100 column solid of two bricks from z = 3000 down to 1000: nodes 1000101..1000112 by
// layer (four per layer at z 3000, 2000, 1000), start face at the top, end face at the bottom,
// side faces under keys 2 to 5.
class SolidTiesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const std::array<std::array<float, 2>, 4> corners{{{0, 0}, {100, 0}, {100, 100}, {0, 100}}};
    for (int layer = 0; layer < 3; ++layer)
      for (int c = 0; c < 4; ++c) model.AddNode(Id(layer, c), corners[c][0], corners[c][1], 3000.0f - 1000.0f * layer);
    column.id = 1000001;
    column.floor = 1;
    column.solid = std::make_shared<CPSupSolid>();
    CPSupSolid& solid = *column.solid;
    for (int layer = 0; layer < 2; ++layer)
      solid.bricks.push_back({Id(layer, 0), Id(layer, 1), Id(layer, 2), Id(layer, 3), Id(layer + 1, 0),
                              Id(layer + 1, 1), Id(layer + 1, 2), Id(layer + 1, 3)});
    solid.faces.emplace(kSolidStartFace, std::vector<SolidFace>{{Id(0, 0), Id(0, 1), Id(0, 2), Id(0, 3)}});
    solid.faces.emplace(kSolidEndFace, std::vector<SolidFace>{{Id(2, 0), Id(2, 1), Id(2, 2), Id(2, 3)}});
    for (int side = 0; side < 4; ++side) {
      std::vector<SolidFace> faces;
      for (int layer = 0; layer < 2; ++layer)
        faces.push_back(
            {Id(layer, side), Id(layer, (side + 1) % 4), Id(layer + 1, (side + 1) % 4), Id(layer + 1, side)});
      solid.faces.emplace(2 + side, faces);
    }
  }
  static int32_t Id(int layer, int corner) { return 1000101 + 4 * layer + corner; }
  CPDataSS& Store() { return model.Store(); }

  SolidModel model;
  CPCL column;
};

TEST_F(SolidTiesTest, ANodeOnThePlaneBetweenTwoElementsIsLinkedToBothAndToItsLinkNode) {
  model.AddNode(1000200, 50, 50, 2000).replacementNode = 1000300;
  model.AddNode(1000201, 50, 50, 1500);
  model.AddNode(1000202, 150, 50, 1500);  // beside the solid
  for (int32_t node : {1000200, 1000201, 1000202}) TieNodeToSolid(Store(), node, column);
  const auto& links = column.solid->nodeSets;
  EXPECT_EQ(links.at(1000200), (std::set<int32_t>{1, 2}));
  EXPECT_EQ(links.at(1000300), (std::set<int32_t>{1, 2}));
  EXPECT_EQ(links.at(1000201), (std::set<int32_t>{2}));
  EXPECT_FALSE(links.count(1000202));
}

TEST_F(SolidTiesTest, ARestrainedSupportBecomesTheLinkNodeOfTheBaseFace) {
  CPJD& base = model.AddNode(1000200, 50, 50, 1000);
  base.kind = kSupportNode;
  // Without a restraint record the support is linked like any node.
  TieNodeToSolid(Store(), 1000200, column);
  EXPECT_EQ(column.solid->nodeSets.at(1000200), (std::set<int32_t>{2}));
  for (int c = 0; c < 4; ++c) EXPECT_EQ(Store().nodes.at(Id(2, c)).replacementNode, 0) << c;

  column.solid->nodeSets.clear();
  Store().nodeConstraints[1000200] = {};
  TieNodeToSolid(Store(), 1000200, column);
  EXPECT_TRUE(column.solid->nodeSets.empty());
  for (int c = 0; c < 4; ++c) {
    EXPECT_EQ(Store().nodes.at(Id(2, c)).replacementNode, 1000200) << c;
    EXPECT_EQ(Store().nodes.at(Id(1, c)).replacementNode, 0) << c;
  }
}

TEST_F(SolidTiesTest, FaceNodesOnACoplanarFaceAreRestrainedOnceAndOnlyToTheKindsAsked) {
  // A face lying against the column's side y = 0, one node inside it, one on its corner node.
  model.AddNode(1000301, 30, 0, 2500);
  model.AddNode(1000302, 60, 0, 2500);
  model.AddNode(1000303, 60, 0, 1500);
  const std::vector<SolidFace> faces{{1000301, 1000302, 1000303, Id(1, 0)}};
  const std::set<int32_t> ends{kSolidStartFace, kSolidEndFace};
  EXPECT_EQ(MatchFacesToSolid(Store(), faces, *column.solid, &ends, false), 0);
  EXPECT_TRUE(Store().surfaceRestraints.empty());

  EXPECT_EQ(MatchFacesToSolid(Store(), faces, *column.solid, nullptr, false), 1);
  const auto& restraints = Store().surfaceRestraints;
  ASSERT_EQ(restraints.size(), 3u);  // the column's own node is never entered
  EXPECT_EQ(restraints.at(1000301), (SolidFace{Id(0, 0), Id(0, 1), Id(1, 1), Id(1, 0)}));
  EXPECT_EQ(restraints.at(1000303), (SolidFace{Id(1, 0), Id(1, 1), Id(2, 1), Id(2, 0)}));

  // A node already restrained keeps its face.
  Store().surfaceRestraints[1000302] = {1, 2, 3, 0};
  EXPECT_EQ(MatchFacesToSolid(Store(), faces, *column.solid, nullptr, false), 0);
  EXPECT_EQ(restraints.at(1000302), (SolidFace{1, 2, 3, 0}));
}

TEST_F(SolidTiesTest, FacesAFewMillimetresOffThePlaneMatchOnlyWithTheWideTolerance) {
  model.AddNode(1000301, 30, -10, 2500);
  model.AddNode(1000302, 60, -10, 2500);
  model.AddNode(1000303, 60, -10, 1500);
  const std::vector<SolidFace> faces{{1000301, 1000302, 1000303, 0}};
  const std::set<int32_t> sides{2};
  EXPECT_EQ(MatchFacesToSolid(Store(), faces, *column.solid, &sides, false), 0);
  EXPECT_EQ(MatchFacesToSolid(Store(), faces, *column.solid, &sides, true), 1);
}

TEST(SolidPlaneTest, CoplanarMeansSameOrOppositeNormalAndTheSecondPointOnThePlane) {
  const double x1[] = {0, 100, 100}, y1[] = {0, 0, 100}, z1[] = {0, 0, 0};
  const double x2[] = {0, 50, 50}, y2[] = {0, 50, 0}, z2[] = {3, 3, 3};  // clockwise, 3 mm above
  EXPECT_EQ(ArePolygonsCoplanar(3, x1, y1, z1, 3, x2, y2, z2, 0.03, 5), 1);
  EXPECT_EQ(ArePolygonsCoplanar(3, x1, y1, z1, 3, x2, y2, z2, 0.03, 2), 0);
  const double zTilted[] = {0, 10, 0};  // normal off by about 0.2
  EXPECT_EQ(ArePolygonsCoplanar(3, x1, y1, z1, 3, x2, y2, zTilted, 0.03, 5), 0);
  EXPECT_EQ(ArePolygonsCoplanar(2, x1, y1, z1, 3, x2, y2, z2, 0.03, 5), 0);
}

TEST(SolidTextTest, TokensSplitAtRunsOfSeparatorsAndReadTheirLeadingNumber) {
  std::vector<float> values{9};
  SplitFloatTokens(L", 1.5,\t2  3", values);
  EXPECT_EQ(values, (std::vector<float>{1.5f, 2.0f, 3.0f}));
  SplitFloatTokens(L"7abc x -2e1", values);
  EXPECT_EQ(values, (std::vector<float>{7.0f, 0.0f, -20.0f}));
  SplitFloatTokens(L"", values);
  EXPECT_TRUE(values.empty());
}

TEST(SolidTextTest, TheWallDefinitionNumberIsTheValueBesideItsMark) {
  SpecialDefine::SWall wall;
  EXPECT_EQ(IdNumberInFloorF(wall), 110.0f);
  wall.exposedWallLoad = -2000035.7f;
  EXPECT_EQ(IdNumberInFloorF(wall), -35.0f);
}

}  // namespace
