// Shell elements and edge nodes of the wall-beam and wall-column records, and the cutting of wall
// beams at coupling-beam seams.
#include "WallStepsFixture.h"
#include "building/Parameters.h"
#include "generation/meshing/VornMesh.h"
#include "model/PlateMesh.h"

using namespace calcinfotest;

namespace {

// Wall 1000001, 6000 × 3000 along x, window from 2000 to 3000 between 900 and 2400, its column
// records 1000001 and 1000002 and its upper and lower bands.
class WallRecordsTest : public WallStepsTest {
 protected:
  void SetUp() override {
    Install(2);
    kvqSetPvel(605, 1.0f);
    Node(1000001, 0, 0, 0);
    Node(1000002, 6000, 0, 0);
    Node(1000003, 6000, 0, 3000);
    Node(1000004, 0, 0, 3000);
    Line(1000011, 1000001, 1000002);
    Line(1000012, 1000002, 1000003);
    Line(1000013, 1000003, 1000004);
    Line(1000014, 1000004, 1000001);
    CPWA& wall = Wall(1000001, {1000001, 1000002, 1000003, 1000004}, {1000011, 1000012, 1000013, 1000014});
    wall.openingStart = 2000;
    wall.openingWidth = 1000;
    wall.openingSill = 900;
    wall.openingHeight = 1500;
    wall.wallColumnKeys = {1000001, 1000002};
    wall.wallBeamKeys1[0] = 1000001;
    wall.wallBeamKeys2[0] = 1000007;
    store.wallColumns[1000001].wallPieces.push_back({1000001, 1});
    store.wallColumns[1000002].wallPieces.push_back({1000001, 2});
    store.wallBeams[1000001].secondWalls.Append(1000001);
    store.wallBeams[1000007];
  }
  CPWA& TheWall() { return *store.walls.Find(1000001); }
  // A rectangular face from u0 to u1 and v0 to v1; node ids of its four points (bottom-left,
  // bottom-right, top-right, top-left), 0 for inner points.
  void Face(float u0, float u1, float v0, float v1, std::array<int32_t, 4> nodes = {}) {
    CPWA& wall = TheWall();
    if (!wall.mesh) wall.mesh = std::make_shared<CPSup>();
    kvq::model::MeshFace face;
    face.pointCount = 4;
    const float corners[4][2] = {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}};
    for (int k = 0; k < 4; ++k) {
      kvq::model::MeshPoint point;
      point.nodeId = nodes[static_cast<std::size_t>(k)];
      point.x = corners[k][0];
      point.y = corners[k][1];
      wall.mesh->points.push_back(point);
      face.points[static_cast<std::size_t>(k)] = static_cast<int16_t>(wall.mesh->points.size());
    }
    wall.mesh->faces.push_back(face);
  }
  using Elements = std::vector<kvq::model::WallElementRef>;
};

TEST_F(WallRecordsTest, ElementsGoByTheirCentroidToColumnsAndBands) {
  Node(1000020, 2500, 0, 3000);
  Node(1000021, 1500, 0, 3000);
  Node(1000022, 1000, 0, 3000);
  Node(1000023, 3500, 0, 0);
  Face(1000, 2000, 2000, 3000, {0, 0, 0, 1000022});        // 1: beside the opening's start
  Face(1500, 2500, 2400, 3000, {0, 0, 1000020, 1000021});  // 2: centroid exactly at the start
  Face(2000, 3000, 0, 1800);                               // 3: centroid height exactly the sill
  Face(3000, 4000, 0, 1000, {1000023, 0, 0, 0});           // 4: beyond the opening's end
  pipeline.GenWallBeamColumnEle();

  const WallColumnRecord& first = store.wallColumns.at(1000001);
  EXPECT_EQ(first.elements, (Elements{{1000001, 1}}));
  EXPECT_EQ(first.topNodes, (std::vector<int32_t>{1000022}));
  const WallColumnRecord& second = store.wallColumns.at(1000002);
  EXPECT_EQ(second.elements, (Elements{{1000001, 4}}));
  EXPECT_TRUE(second.topNodes.empty());
  EXPECT_EQ(second.bottomNodes, (std::vector<int32_t>{1000023}));
  EXPECT_EQ(store.wallBeams.at(1000001).elements, (Elements{{1000001, 2}}));
  // The band's top nodes in order along x (no host wall to take the direction from).
  EXPECT_EQ(store.wallBeams.at(1000001).nodes, (std::vector<int32_t>{1000021, 1000020}));
  EXPECT_EQ(store.wallBeams.at(1000007).elements, (Elements{{1000001, 3}}));
  EXPECT_TRUE(store.wallBeams.at(1000007).nodes.empty());
}

TEST_F(WallRecordsTest, WallWithoutOpeningGivesAllToItsColumnOrNothing) {
  CPWA& wall = TheWall();
  wall.openingWidth = 0;
  Face(0, 3000, 0, 3000);
  Face(3000, 6000, 0, 3000);
  wall.wallColumnKeys = {0, 0};
  pipeline.GenWallBeamColumnEle();
  EXPECT_TRUE(store.wallColumns.at(1000001).elements.empty());
  wall.wallColumnKeys = {1000002, 0};
  pipeline.GenWallBeamColumnEle();
  EXPECT_EQ(store.wallColumns.at(1000002).elements, (Elements{{1000001, 1}, {1000001, 2}}));
}

TEST_F(WallRecordsTest, OneSeamCutsTheBandInTwoAndDoublesItsInnerPoints) {
  CPWA& wall = TheWall();
  wall.seamCount = 1;
  store.wallBeams.at(1000001).height = 600;
  store.wallBeams.at(1000001).value = 200;
  pipeline.meshResult = std::make_shared<CPVornMesh>(&store);
  pipeline.meshResult->RunWallMesher();
  ASSERT_TRUE(wall.mesh);
  const std::size_t points = wall.mesh->points.size();
  const std::vector<int32_t> seamLine = pipeline.meshResult->m_mapWallSeam.at(wall.id).nUpSeamLine[0];
  ASSERT_EQ(seamLine.size(), 3u);
  pipeline.GenWallBeamColumnEle();

  EXPECT_FALSE(pipeline.meshResult);
  // The seam's middle point is doubled: the faces above it take the copy.
  ASSERT_EQ(wall.mesh->points.size(), points + 1);
  EXPECT_EQ(wall.mesh->points.back().pointValue, 1);
  EXPECT_EQ(wall.mesh->points.back().y, 2700.0f);
  int usingCopy = 0, usingOriginal = 0;
  for (const auto& face : wall.mesh->faces)
    for (int k = 0; k < face.pointCount; ++k) {
      usingCopy += face.points[static_cast<std::size_t>(k)] == static_cast<int16_t>(points + 1) ? 1 : 0;
      usingOriginal += face.points[static_cast<std::size_t>(k)] == static_cast<int16_t>(seamLine[1]) ? 1 : 0;
    }
  EXPECT_EQ(usingCopy, 2);
  EXPECT_EQ(usingOriginal, 2);

  // Two pieces, below and above the seam, named by the wall's second and third upper ids.
  EXPECT_EQ(wall.wallBeamKeys1[0], 1000001);
  const int32_t lower = wall.wallBeamKeys1[1], upper = wall.wallBeamKeys1[2];
  ASSERT_NE(lower, 0);
  ASSERT_NE(upper, 0);
  EXPECT_EQ(wall.wallBeamKeys1[3], 0);
  EXPECT_EQ(store.wallBeams.at(lower).depth, 300);
  EXPECT_EQ(store.wallBeams.at(upper).depth, 300);
  EXPECT_EQ(store.wallBeams.at(lower).sourceKey, 1000001);
  EXPECT_EQ(store.wallBeams.at(upper).value, 200.0f);
  const std::size_t bandElements = store.wallBeams.at(1000001).elements.size();
  EXPECT_EQ(store.wallBeams.at(lower).elements.size() + store.wallBeams.at(upper).elements.size(), bandElements);
  EXPECT_EQ(store.wallBeams.at(upper).cornerPoints[0], -seamLine.front());
}

TEST_F(WallRecordsTest, WithoutAMesherTheSeamStepChangesNothing) {
  CPWA& wall = TheWall();
  Face(2000, 3000, 2400, 3000);
  pipeline.GenWallBeamColumnEle();
  EXPECT_EQ(wall.mesh->points.size(), 4u);
  EXPECT_EQ(wall.wallBeamKeys1[1], 0);
}

}  // namespace
