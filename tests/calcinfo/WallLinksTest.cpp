// Links between the meshes of walls that meet on a grid line, and the base nodes and rigid bars
// added after meshing.
#include "WallStepsFixture.h"

#include "building/Parameters.h"
#include "generation/meshing/MeshingSteps.h"
#include "generation/meshing/VornMesh.h"
#include "model/Brace.h"
#include "model/PlateMesh.h"
#include "model/Slab.h"

#include <memory>

namespace {

using calcinfotest::WallStepsTest;
using EJDType = CPVornMesh::EJDType;

constexpr int32_t kLowerWall = 1000001;
constexpr int32_t kUpperWall = 2000001;
constexpr int32_t kSharedLine = 1000101;

// The walls on a grid line are read from a list in ascending line id; a line the list lacks, before,
// between or after its lines, has none.
TEST(WallsOnLine, ListedLinesGiveTheirCountAndOthersNone) {
  const CPVornMesh::LineUse use{{1000101, 2}, {1000105, 1}, {2000103, 4}};
  const std::pair<int32_t, int32_t> cases[] = {{1000101, 2}, {1000105, 1}, {2000103, 4},
                                               {1000100, 0}, {1000102, 0}, {2000104, 0}};
  for (const auto& [line, walls] : cases) EXPECT_EQ(CPVornMesh::WallsOnLine(use, line), walls) << line;
  EXPECT_EQ(CPVornMesh::WallsOnLine({}, 1000101), 0);
}

// A wall of floor 1 under a wall of floor 2, both 6000 long on the grid line at z = 3000: the lower
// wall's top edge has nodes at 0, 2000, 4000 and 6000 (model nodes 1000011 …), the upper wall's
// bottom edge the nodes a test gives it. The mesher's registries are filled by hand.
class WallLinksTest : public WallStepsTest {
 protected:
  WallLinksTest() {
    Install(2);
    kvqSetPvel(605, 1.0f);
    Wall(kLowerWall, {}, {});
    Wall(kUpperWall, {}, {});
    mesher = std::make_unique<CPVornMesh>(&store);
    std::vector<int32_t> top;
    for (int k = 0; k < 4; ++k) top.push_back(Register(2000.0f * k, 1000011 + k, {{kLowerWall, CPVornMesh::JD_EDGE}}));
    Edge(kLowerWall, CPVornMesh::kTopEdge, top);
  }

  // A mesh node on the shared line at x, with its model node and its kind on each wall.
  int32_t Register(float x, int32_t nodeId, std::map<int32_t, EJDType> kinds, EJDType own = CPVornMesh::JD_EDGE) {
    const int32_t number = static_cast<int32_t>(mesher->m_mapMeshJD.size()) + 1;
    CPVornMesh::SMeshOutJD& node = mesher->m_mapMeshJD[number];
    node.nNo = number;
    node.nId = nodeId;
    node.x = x;
    node.z = 3000.0f;
    node.eType = own;
    node.spWallType = std::make_shared<CPVornMesh::WallKinds>();
    for (const auto& [wall, kind] : kinds) (*node.spWallType)[wall] = kind;
    mesher->m_mapWGMeshJD[kSharedLine].nodes.insert(number);
    return number;
  }
  void Edge(int32_t wall, int32_t code, const std::vector<int32_t>& nodes) {
    CPVornMesh::SWallEdgeJD& edge = mesher->m_mapWallJD[wall][code];
    edge.nGridLine = 1;
    edge.vJD = nodes;
    mesher->m_mapWGMeshJD[kSharedLine].walls.insert({wall, code});
  }
  // A node that both walls share (merged).
  int32_t Shared(int32_t number) {
    (*mesher->m_mapMeshJD.at(number).spWallType)[kUpperWall] = CPVornMesh::JD_EDGE;
    return number;
  }

  std::unique_ptr<CPVornMesh> mesher;
};

TEST_F(WallLinksTest, IdenticalNodesOnTheSharedLineGiveNoLink) {
  Edge(kUpperWall, CPVornMesh::kBottomEdge, {Shared(1), Shared(2), Shared(3), Shared(4)});
  mesher->CollectWallLinks();
  EXPECT_TRUE(store.nodeCouplings.empty());
}

TEST_F(WallLinksTest, ANodeOfTheUpperWallBetweenTwoLowerNodesIsLinkedToThem) {
  const int32_t middle = Register(3000.0f, 2000021, {{kUpperWall, CPVornMesh::JD_EDGE}});
  const int32_t fixed = Register(4900.0f, 2000022, {{kUpperWall, CPVornMesh::JD_FIXED}}, CPVornMesh::JD_FIXED);
  Edge(kUpperWall, CPVornMesh::kBottomEdge, {Shared(1), middle, fixed, Shared(4)});
  mesher->CollectWallLinks();
  ASSERT_EQ(store.nodeCouplings.size(), 2u);
  // Between 2000 and 4000; a fixed node is tied to the nearer of its two (4000, 900 away).
  EXPECT_EQ(store.nodeCouplings.at(2000021).partnerNode, 1000012);
  EXPECT_EQ(store.nodeCouplings.at(2000021).flags, 1000013);
  EXPECT_EQ(store.nodeCouplings.at(2000022).partnerNode, 1000013);
  EXPECT_EQ(store.nodeCouplings.at(2000022).flags, 0);
}

TEST_F(WallLinksTest, NoLinkCrossesTheMasterWallsOpening) {
  // The lower wall's top edge runs along its opening from 2000 to 4000.
  auto& kinds = mesher->m_mapMeshJD;
  (*kinds.at(2).spWallType)[kLowerWall] = CPVornMesh::JD_HOLE_START;
  (*kinds.at(3).spWallType)[kLowerWall] = CPVornMesh::JD_HOLE_END;
  const int32_t middle = Register(3000.0f, 2000021, {{kUpperWall, CPVornMesh::JD_EDGE}});
  const int32_t beside = Register(5000.0f, 2000022, {{kUpperWall, CPVornMesh::JD_EDGE}});
  Edge(kUpperWall, CPVornMesh::kBottomEdge, {Shared(1), middle, beside, Shared(4)});
  mesher->CollectWallLinks();
  EXPECT_EQ(store.nodeCouplings.count(2000021), 0u);
  ASSERT_EQ(store.nodeCouplings.count(2000022), 1u);
  EXPECT_EQ(store.nodeCouplings.at(2000022).partnerNode, 1000013);
}

TEST_F(WallLinksTest, WithoutLinksResolvingChangesNothing) {
  Edge(kUpperWall, CPVornMesh::kBottomEdge, {Shared(1), Shared(4)});
  const auto before = mesher->m_mapWallJD;
  mesher->ResolveWallLinks({});
  EXPECT_EQ(mesher->m_mapWallJD.at(kUpperWall).at(CPVornMesh::kBottomEdge).vJD, (std::vector<int32_t>{1, 4}));
  EXPECT_EQ(mesher->m_mapWallJD.size(), before.size());
}

// A wall of floor 1, 6000 long and 3000 high, whose sides hold only their corners; a node of a
// neighbouring wall lies on its start side 1200 above the bottom, linked to the side's two corners.
class ResolveLinksTest : public WallStepsTest {
 protected:
  ResolveLinksTest() {
    Install(1);
    kvqSetPvel(605, 1.0f);
    Node(1000001, 0, 0, 0);
    Node(1000002, 6000, 0, 0);
    Node(1000003, 6000, 0, 3000);
    Node(1000004, 0, 0, 3000);
    Node(1000010, 0, 0, 1200);
    Wall(kLowerWall, {1000001, 1000002, 1000003, 1000004},
         {Line(1000101, 1000004, 1000003), Line(1000102, 1000002, 1000003), Line(1000103, 1000001, 1000002),
          Line(1000104, 1000001, 1000004)})
        .tower = 1;
    mesher = std::make_unique<CPVornMesh>(&store);
    const std::map<int32_t, EJDType> both{{kLowerWall, CPVornMesh::JD_CORNER}, {kNeighbour, CPVornMesh::JD_CORNER}};
    const int32_t a = Add(1000001, 0, 0, both), b = Add(1000004, 0, 3000, both);
    const int32_t c = Add(1000002, 6000, 0, {{kLowerWall, CPVornMesh::JD_CORNER}});
    const int32_t d = Add(1000003, 6000, 3000, {{kLowerWall, CPVornMesh::JD_CORNER}});
    linked = Add(1000010, 0, 1200, {{kNeighbour, CPVornMesh::JD_EDGE}});
    mesher->m_mapWallJD[kLowerWall][CPVornMesh::kStartSide].vJD = {a, b};
    mesher->m_mapWallJD[kLowerWall][CPVornMesh::kEndSide].vJD = {c, d};
    store.nodeCouplings[1000010] = {1000001, 1000004};
  }
  int32_t Add(int32_t nodeId, float x, float z, std::map<int32_t, EJDType> kinds) {
    CPVornMesh::SMeshOutJD node;
    node.x = x;
    node.z = z;
    const int32_t number = mesher->AddMeshJD(node);
    mesher->m_mapMeshJD.at(number).nId = nodeId;
    for (const auto& [wall, kind] : kinds) (*mesher->m_mapMeshJD.at(number).spWallType)[wall] = kind;
    return number;
  }

  static constexpr int32_t kNeighbour = 1000002;
  std::unique_ptr<CPVornMesh> mesher;
  int32_t linked = 0;
};

TEST_F(ResolveLinksTest, ALinkedNodeIsInsertedIntoTheSideAndCarriedAcrossToAFreeOppositeSide) {
  mesher->ResolveWallLinks({{1000102, 1}});
  const auto& sides = mesher->m_mapWallJD.at(kLowerWall);
  EXPECT_EQ(sides.at(CPVornMesh::kStartSide).vJD, (std::vector<int32_t>{1, 5, 2}));
  ASSERT_EQ(sides.at(CPVornMesh::kEndSide).vJD.size(), 3u);
  const CPVornMesh::SMeshOutJD& made = mesher->m_mapMeshJD.at(sides.at(CPVornMesh::kEndSide).vJD[1]);
  EXPECT_TRUE(calcinfotest::IsAt(made.Position(), 6000, 0, 1200));
  EXPECT_TRUE(calcinfotest::IsAt(NodeAt(made.nId).Position(), 6000, 0, 1200));
  EXPECT_EQ(NodeAt(made.nId).floor, 1);
  EXPECT_TRUE(store.nodeCouplings.empty()) << "the node now belongs to the wall: its link is resolved";
}

TEST_F(ResolveLinksTest, ANodeCloserThanAQuarterOfTheMeshSizeStaysALink) {
  mesher->m_fMeshSize = 5000.0f;  // a quarter is 1250, more than the node's 1200 from the bottom
  mesher->ResolveWallLinks({{1000102, 1}});
  EXPECT_EQ(mesher->m_mapWallJD.at(kLowerWall).at(CPVornMesh::kStartSide).vJD, (std::vector<int32_t>{1, 2}));
  EXPECT_EQ(store.nodeCouplings.size(), 1u);
}

TEST_F(ResolveLinksTest, AnOppositeSideThatAnotherWallUsesGetsNoNodeAndTheLinkStays) {
  mesher->ResolveWallLinks({{1000102, 2}});
  EXPECT_EQ(mesher->m_mapWallJD.at(kLowerWall).at(CPVornMesh::kEndSide).vJD.size(), 2u);
  EXPECT_EQ(store.nodeCouplings.size(), 1u);
}

// A wall 6000 long and 3000 high on floor 1 with a mesh whose bottom edge holds two nodes between
// its corners, at 2000 and 3000.
class PostMeshTest : public WallStepsTest {
 protected:
  PostMeshTest() {
    Install(1);
    Node(1000001, 0, 0, 0);
    Node(1000002, 6000, 0, 0);
    Node(1000003, 6000, 0, 3000);
    Node(1000004, 0, 0, 3000);
    Node(1000005, 2000, 0, 0);
    Node(1000006, 3000, 0, 0);
    CPWA& wall = Wall(1000001, {1000001, 1000002, 1000003, 1000004},
                      {Line(1000101, 1000004, 1000003), Line(1000102, 1000002, 1000003),
                       Line(1000103, 1000001, 1000002), Line(1000104, 1000001, 1000004)});
    wall.mesh = std::make_shared<CPSup>();
    for (int32_t id : {1000001, 1000002, 1000003, 1000004, 1000005, 1000006}) {
      kvq::model::MeshPoint point;
      point.nodeId = id;
      wall.mesh->points.push_back(point);
    }
  }
  CPJD& At(int32_t id) { return *store.FindNode(id); }
};

TEST_F(PostMeshTest, BottomNodesOfAWallOnBaseCornersBecomeBaseNodesWithInterpolatedDisplacements) {
  At(1000001).kind = 1;
  At(1000002).kind = 1;
  At(1000005).deadTotal = 5.0f;  // carries load, but both corners are supports
  store.nodeDofValues[1000001] = {10, -9999, -9999, 0, 0, 0};
  store.nodeConstraints[1000001] = {0, 0, 1, 1, 1, 0, 0, 0};
  PostMeshWalls(pipeline);
  EXPECT_EQ(At(1000005).kind, 3);
  EXPECT_EQ(At(1000006).kind, 3);
  // Half way along the wall half the displacement; a free component counts as 0.
  EXPECT_EQ(store.nodeDofValues.at(1000006), (kvq::model::DofValues{5, 0, 0, 0, 0, 0}));
  EXPECT_EQ(store.nodeConstraints.count(1000006), 0u) << "a restraint at one corner only is not copied";
  EXPECT_EQ(At(1000003).kind, 2);
}

TEST_F(PostMeshTest, WithOneSupportCornerOnlyNodesThatCarryLoadKeepTheirKind) {
  At(1000001).kind = 1;
  At(1000005).deadTotal = 0.002f;
  At(1000006).deadTotal = 0.0005f;
  PostMeshWalls(pipeline);
  EXPECT_EQ(At(1000005).kind, 2);
  EXPECT_EQ(At(1000006).kind, 3);
  EXPECT_EQ(store.nodeDofValues.count(1000006), 0u);
}

TEST_F(PostMeshTest, ASlabLineDerivedFromAnotherIsTiedToItByRigidBars) {
  Node(1000007, 0, 500, 3000);
  Node(1000008, 6000, 500, 3000);
  Node(1000009, 2000, 0, 3000);
  Node(1000010, 4000, 0, 3000);
  Line(1000105, 1000007, 1000008);
  store.gridLines[1000105].pairedLine = 1000101;
  pipeline.memberDivisionNodes[1000105] = {};
  pipeline.memberDivisionNodes[1000101] = {1000009, 1000010};
  CPSB slab;
  slab.id = 1000090;
  slab.floor = 1;
  slab.tower = 1;
  slab.boundary = {1000105};
  slab.mesh = std::make_shared<CPSup>();
  store.AddSlab(slab);
  PostMeshWalls(pipeline);
  // Each node of the slab's line is joined to the nearest node of the line it derives from.
  std::vector<std::pair<int32_t, int32_t>> bars;
  for (const auto& [id, brace] : store.braces) {
    EXPECT_EQ(brace.extraFlag, 2);
    bars.emplace_back(brace.gridLine->nodeI, brace.gridLine->nodeJ);
  }
  EXPECT_EQ(bars, (std::vector<std::pair<int32_t, int32_t>>{{1000007, 1000004}, {1000008, 1000003}}));
}

}  // namespace
