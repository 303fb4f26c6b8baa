// The in-house wall mesher's registry, settings, processing order and hand-over, its edge geometry,
// and the wall-meshing step around it.
#include "TempFolder.h"
#include "WallStepsFixture.h"
#include "building/Parameters.h"
#include "generation/meshing/EdgeGeometry.h"
#include "generation/meshing/VornMesh.h"
#include "services/DesignControlKeys.h"

#include <numbers>

using namespace calcinfotest;
using SMeshOutJD = CPVornMesh::SMeshOutJD;

namespace {

// Drives CPVornMesh piece by piece on nodes from Candidate, which sets position and kind but no
// wall kinds. AddMeshJD registers such a node and returns its number, under which tests read or
// edit it in m_mapMeshJD; CollectGridLineNodes then hands the nodes on as lists by grid line.
// Settings are taken when the mesher is constructed, so parameters and keys have to be set before
// it. The processing order of walls is read from the trace wallmesh.txt in the working folder. The
// edge functions get plain points, except FindEdgeGridLine, which looks up lines through a mesher.
SMeshOutJD Candidate(float x, float y, float z, CPVornMesh::EJDType type = CPVornMesh::JD_EDGE) {
  SMeshOutJD node;
  node.x = x;
  node.y = y;
  node.z = z;
  node.eType = type;
  return node;
}

TEST_F(WallStepsTest, RegistrationReusesANodeWithin49Millimetres) {
  Install(1);
  CPVornMesh mesher(&store);
  EXPECT_EQ(mesher.AddMeshJD(Candidate(0, 0, 0)), 1);
  EXPECT_EQ(mesher.AddMeshJD(Candidate(45, 0, 0)), 1);
  // 55 is only 10 from the previous candidate but 55 from node 1, so it gets a new number: reuse
  // by an ordinary candidate did not move node 1 to 45.
  EXPECT_EQ(mesher.AddMeshJD(Candidate(55, 0, 0)), 2);
  EXPECT_EQ(mesher.m_mapMeshJD.at(2).nNo, 2);
  EXPECT_EQ(mesher.m_mapMeshJD.at(2).nId, 0);
  ASSERT_TRUE(mesher.m_mapMeshJD.at(2).spWallType);

  // A corner moves an ordinary node onto itself and keeps the registered kind; an ordinary node
  // does not move a corner.
  EXPECT_EQ(mesher.AddMeshJD(Candidate(0, 30, 0, CPVornMesh::JD_CORNER)), 1);
  EXPECT_TRUE(IsAt(mesher.m_mapMeshJD.at(1).Position(), 0, 30, 0));
  EXPECT_EQ(mesher.m_mapMeshJD.at(1).eType, CPVornMesh::JD_EDGE);
  // Later registrations meet the node where it now stands: 45 mm from it, 75 mm from where it was.
  EXPECT_EQ(mesher.AddMeshJD(Candidate(0, 75, 0)), 1);
  // 40 from where node 1 first stood but 70 from where it is now, and 68 from node 2, so a third
  // node is made.
  EXPECT_EQ(mesher.AddMeshJD(Candidate(0, -40, 0)), 3);
  // Registering a corner does not change a stored kind, so the kind is set in the map directly.
  // The next candidate is 35 from node 2 and finds it, but leaves it at 55.
  mesher.m_mapMeshJD.at(2).eType = CPVornMesh::JD_CORNER;
  EXPECT_EQ(mesher.AddMeshJD(Candidate(90, 0, 0)), 2);
  EXPECT_TRUE(IsAt(mesher.m_mapMeshJD.at(2).Position(), 55, 0, 0));
}

TEST(VornMeshKinds, ANodeOfManyWallsKeepsEveryKindInWallOrder) {
  // Past four walls the kinds move out of the node's own record: nothing is lost or reordered.
  SMeshOutJD node = Candidate(0, 0, 0, CPVornMesh::JD_EDGE);
  // AddMeshJD fills this pointer for registered nodes; this node never passes through it, so the
  // map is made here.
  node.spWallType = std::make_shared<CPVornMesh::WallKinds>();
  const std::pair<int32_t, CPVornMesh::EJDType> given[] = {{30, CPVornMesh::JD_SEAM}, {-5, CPVornMesh::JD_PROJ_TOP},
                                                           {12, CPVornMesh::JD_EDGE}, {7, CPVornMesh::JD_HOLE_TOP},
                                                           {41, CPVornMesh::JD_EDGE}, {9, CPVornMesh::JD_FIXED}};
  for (const auto& [wall, kind] : given) EXPECT_TRUE(node.spWallType->insert({wall, kind}).second) << wall;
  // A second insert for wall 12 is turned down and the first kind stays, as TypeOnWall confirms
  // below.
  EXPECT_FALSE(node.spWallType->insert({12, CPVornMesh::JD_CORNER}).second);
  std::vector<int32_t> walls;
  for (const auto& [wall, kind] : *node.spWallType) walls.push_back(wall);
  EXPECT_EQ(walls, (std::vector<int32_t>{-5, 7, 9, 12, 30, 41}));
  // The result is neither the node's own JD_EDGE nor the kind of the first or last wall in order,
  // so it is chosen by kind and not by position.
  EXPECT_EQ(CPVornMesh::EffectiveType(node), CPVornMesh::JD_FIXED);
  EXPECT_EQ(CPVornMesh::TypeOnWall(node, 12), CPVornMesh::JD_EDGE);
  EXPECT_EQ(CPVornMesh::TypeOnWall(node, 30), CPVornMesh::JD_SEAM);
  EXPECT_EQ(node.spWallType->count(8), 0u);
}

TEST(VornMeshKinds, EffectiveKindAndKindOnAWall) {
  SMeshOutJD node = Candidate(0, 0, 0, CPVornMesh::JD_PROJ_TOP);
  node.spWallType = std::make_shared<CPVornMesh::WallKinds>();
  (*node.spWallType)[7] = CPVornMesh::JD_HOLE_END;
  (*node.spWallType)[8] = CPVornMesh::JD_SEAM;
  EXPECT_EQ(CPVornMesh::EffectiveType(node), CPVornMesh::JD_HOLE_END);
  EXPECT_EQ(CPVornMesh::TypeOnWall(node, 8), CPVornMesh::JD_SEAM);
  // Wall 9 has no entry, so the node's own kind is the answer.
  EXPECT_EQ(CPVornMesh::TypeOnWall(node, 9), CPVornMesh::JD_PROJ_TOP);
  // Kinds 0, 1 and 8 are in neither group, and no kind is in both.
  for (int k = 0; k <= 11; ++k) {
    const auto type = static_cast<CPVornMesh::EJDType>(k);
    EXPECT_EQ(CPVornMesh::IsMovableType(type), k == 6 || k == 7 || k == 9 || k == 10 || k == 11) << k;
    EXPECT_EQ(CPVornMesh::IsHoleType(type), k >= 2 && k <= 5) << k;
  }
}

TEST_F(WallStepsTest, SettingsComeFromTheParametersAndKeys) {
  Install(1);
  // The parameter is in metres and the mesher keeps millimetres: 1.5 becomes 1500.
  kvqSetPvel(605, 1.5f);
  kvqSetPvel(640, 1);
  CString value;
  ReadDesignControlKey(value, L"墙梁网格横向加密", L"1", 1);
  {
    CPVornMesh mesher(&store);
    EXPECT_EQ(mesher.m_fMeshSize, 1500.0f);
    EXPECT_EQ(mesher.m_bRefineShortStretch, 1);
    EXPECT_EQ(mesher.m_nWallBeamRefineLong, 1);  // the keys' default
    EXPECT_EQ(mesher.m_nWallBeamRefineTrans, 1);
  }
  // The second argument switches both refinements off, although the keys are the same as for the
  // mesher above.
  CPVornMesh mesher(&store, true);
  EXPECT_EQ(mesher.m_nWallBeamRefineLong, 0);
  EXPECT_EQ(mesher.m_nWallBeamRefineTrans, 0);
}

// Floor 2: wall 2000001 without an opening. Floor 1: walls 1 and 2 with openings, wall 3 on a line
// shared with both, wall 4 touching no opening's line, and a wall the pipeline made (number -1).
class WallOrderTest : public WallStepsTest {
 protected:
  void SetUp() override {
    Install(2);
    int32_t next = 1;
    auto wall = [&](int32_t id, float x0, float z0, std::initializer_list<int32_t> extraLines) -> CPWA& {
      const int32_t floor = id > 0 ? id / 1000000 : 1;
      // Each wall gets its own block of 100 numbers, so nodes and lines of different walls never
      // coincide: the first wall has base 2000100, the second 1000200.
      const int32_t base = FloorId(floor, 100 * next++);
      Node(base + 1, x0, 0, z0);
      Node(base + 2, x0 + 3000, 0, z0);
      Node(base + 3, x0 + 3000, 0, z0 + 3000);
      Node(base + 4, x0, 0, z0 + 3000);
      std::vector<int32_t> boundary{Line(base + 11, base + 1, base + 2), Line(base + 12, base + 2, base + 3),
                                    Line(base + 13, base + 3, base + 4), Line(base + 14, base + 4, base + 1)};
      boundary.insert(boundary.end(), extraLines);
      CPWA& w = Wall(id, {base + 1, base + 2, base + 3, base + 4}, {});
      // Replaces the boundary so that it holds the four sides and any extra line. Sharing 1000999
      // there is what links wall 3 to the walls with openings, since the walls stand 4000 apart
      // and have no side in common.
      w.boundary = boundary;
      return w;
    };
    wall(2000001, 0, 3000, {});
    Line(1000999, 1000001, 1000002);  // a grid line the walls below share
    for (int32_t id : {1000001, 1000002}) {
      CPWA& opened = wall(id, 4000.0f * static_cast<float>(id % 10), 0, {1000999});
      opened.openingWidth = 1000;
      opened.openingHeight = 2000;
    }
    wall(1000003, 12000, 0, {1000999});
    wall(1000004, 16000, 0, {});
    CPWA& made = wall(1000005, 20000, 0, {});
    made.numberOnFloor = -1;
  }
};

TEST_F(WallOrderTest, TraceListsTheMeshedWallsFromTheTopFloorDown) {
  CPVornMesh mesher(&store);
  mesher.RunWallMesher();
  // Each row is id, floor and number on the floor. On floor 1 the wall with no link to an opening
  // comes first, then the one sharing a line with opened walls, then the opened walls in id order.
  // Wall 1000005 is left out for its number -1.
  EXPECT_EQ(kvqtest::ReadBytes("wallmesh.txt"), "2000001_2_1\n1000004_1_4\n1000003_1_3\n1000001_1_1\n1000002_1_2\n");
}

TEST_F(WallStepsTest, MeshingStepWithoutWallsWritesAnEmptyTraceAndKeepsTheMesher) {
  Install(1);
  pipeline.MeshWalls();
  EXPECT_EQ(kvqtest::ReadBytes("wallmesh.txt"), "");
  EXPECT_TRUE(pipeline.meshResult);

  // The outside mesher's path leaves the pipeline's mesher as it was.
  std::remove("wallmesh.txt");
  // Both traces of the first run are cleared, so that a file or a mesher found afterwards could
  // only come from the second.
  pipeline.meshResult.reset();
  kvqSetPvel(628, 1);
  pipeline.MeshWalls();
  EXPECT_FALSE(pipeline.meshResult);
  EXPECT_FALSE(std::filesystem::exists("wallmesh.txt"));
}

TEST_F(WallStepsTest, GridLineNodesLeaveOutTheLineEndsAndRepeats) {
  Install(1);
  Line(1000011, 1000001, 1000002);
  CPVornMesh mesher(&store);
  for (int32_t id : {1000001, 1000007, 1000008, 1000007, 1000002}) {
    // The map's size before the call spaces the candidates at 0, 100, 200, 300 and 400, beyond the
    // 49 reuse distance. Each gets its own number, even the two that share id 1000007.
    const int32_t number = mesher.AddMeshJD(Candidate(100.0f * static_cast<float>(mesher.m_mapMeshJD.size()), 0, 0));
    mesher.m_mapMeshJD.at(number).nId = id;
    mesher.m_mapWGMeshJD[1000011].nodes.insert(number);
  }
  mesher.m_mapWGMeshJD[1000012];  // a line with no nodes still gets its list
  // The list starts with a node the line also has in the mesher: it must keep its place and not be
  // entered twice, with new nodes following it.
  std::map<int, std::vector<int>> lists{{1000011, {1000008}}};
  mesher.CollectGridLineNodes(lists);
  EXPECT_EQ(lists.at(1000011), (std::vector<int>{1000008, 1000007}));
  EXPECT_TRUE(lists.at(1000012).empty());
}

TEST(EdgeGeometry, PointsAndLengthsAlongArcsIgnoreHeights) {
  CPJD centre;
  SMeshOutJD out;
  const Point3f a{1000, 0, 3000}, b{0, 1000, 3600};
  for (float t : {0.5f, 0.1f}) {
    EdgePointAt(a, b, t, &centre, out);
    const double angle = t * std::numbers::pi / 2;
    EXPECT_NEAR(out.x, 1000 * std::cos(angle), 0.01) << t;
    EXPECT_NEAR(out.y, 1000 * std::sin(angle), 0.01) << t;
    // On an arc the height is the mean of the two ends whatever t is: at 0.1 a linear rise would
    // give 3060.
    EXPECT_EQ(out.z, 3300.0f) << t;
  }
  EdgePointAt(a, b, 0.25f, nullptr, out);
  // Without a centre all three coordinates are interpolated: a quarter of the 600 rise gives 3150.
  EXPECT_TRUE(IsAt(out.Position(), 750, 250, 3150));

  const SMeshOutJD bNode = Candidate(b.x, b.y, b.z);
  const std::array<float, 2> plan{0, 0};
  // A quarter circle of radius 1000 is 500π, about 1570.8; the 600 between the ends is not
  // counted. A straight edge does count height, as 3, 4, 12 giving 13 shows.
  const float quarter = static_cast<float>(std::numbers::pi * 500.0);
  EXPECT_NEAR(EdgeLength(a, bNode, &plan), quarter, 0.05f);
  EXPECT_NEAR(EdgeLength(Candidate(a.x, a.y, a.z), bNode, &centre), quarter, 0.05f);
  // The cast names the centre's type, which a bare nullptr would leave open between the array and
  // CPJD.
  EXPECT_NEAR(EdgeLength(Candidate(0, 0, 0), Point3f{3, 4, 12}, static_cast<const CPJD*>(nullptr)), 13.0f, 1e-5f);
}

TEST_F(WallStepsTest, EdgeGridLineOfAPointAlongAnEdge) {
  Install(1);
  // Straight: 0 … 500 … 1000 along x. Arc of radius 1000 about node 9: 0° … 30° … 60°.
  Node(1000001, 0, 0, 0);
  Node(1000002, 500, 0, 0);
  Node(1000003, 1000, 0, 0);
  Line(1000011, 1000001, 1000002);
  Line(1000012, 1000002, 1000003);
  Node(1000009, 0, 0, 5000);
  Node(1000004, 1000, 0, 5000);
  Node(1000005, 866.0254f, 500, 5000);
  Node(1000006, 500, 866.0254f, 5000);
  Line(1000021, 1000004, 1000005, 1000009);
  Line(1000022, 1000005, 1000006, 1000009);
  CPVornMesh mesher(&store);
  const std::vector<int32_t> straight{1000011, 1000012}, arc{1000021, 1000022};
  const Point3f origin{0, 0, 0}, arcStart{1000, 0, 5000};
  // Length of a 30° arc of radius 1000, about 523.6, so the shared node lies at one such length
  // and the far end at two.
  const float sixth = static_cast<float>(std::numbers::pi * 1000.0 / 6.0);

  struct Case {
    const std::vector<int32_t>* ids;
    Point3f ref;
    float x;
    int32_t line;
    const char* why;
  };
  const std::vector<int32_t> none, one{1000012};
  // The third entry is the distance along the edge from the reference point, and 0 as a result
  // means no line. The pairs 9 and 15, then 15 and 25, bracket the overrun allowed past the end,
  // which is larger for an arc than for a straight line.
  const Case cases[] = {
      {&none, origin, 200, 0, "no lines"},
      {&one, origin, 20000, 1000012, "a single line without a test"},
      {&straight, origin, 200, 1000011, "inside the first"},
      {&straight, origin, 500, 1000012, "on the shared node: the later line"},
      {&straight, origin, 1009, 1000012, "9 beyond the last end"},
      {&straight, origin, 1015, 0, "15 beyond a straight last line"},
      {&arc, arcStart, sixth, 1000022, "on the shared arc node"},
      {&arc, arcStart, 2 * sixth + 15, 1000022, "15 beyond the last arc"},
      {&arc, arcStart, 2 * sixth + 25, 0, "25 beyond the last arc"},
  };
  for (const Case& c : cases) EXPECT_EQ(FindEdgeGridLine(mesher, c.ref, c.x, *c.ids), c.line) << c.why;
}

}  // namespace
