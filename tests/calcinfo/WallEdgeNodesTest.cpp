// Edge nodes of level-topped walls: divisions without and with an opening, conforming to the nodes
// neighbours left on shared grid lines, and the coupling-beam seams.
#include "TempFolder.h"
#include "WallStepsFixture.h"
#include "building/ModelCheck.h"
#include "building/Parameters.h"
#include "generation/meshing/VornMesh.h"
#include "model/Beam.h"
#include "win/CodePage.h"

#include <cmath>
#include <span>
#include <utility>
#include <vector>

using namespace calcinfotest;

namespace {

using EJD = CPVornMesh::EJDType;

// One wall of floor 1 along x from (0, 0, 0), length × height, on four boundary lines: bottom 11,
// side j 12, top 13, side i 14 (ids on floor 1).
class EdgeNodesTest : public WallStepsTest {
 protected:
  void SetUp() override {
    Install(2);
    kvqSetPvel(605, 1.0f);
  }
  CPWA& PlainWall(int32_t id, float length, float height) {
    Node(1000001, 0, 0, 0);
    Node(1000002, length, 0, 0);
    Node(1000003, length, 0, height);
    Node(1000004, 0, 0, height);
    Line(1000011, 1000001, 1000002);
    Line(1000012, 1000002, 1000003);
    Line(1000013, 1000003, 1000004);
    Line(1000014, 1000004, 1000001);
    return Wall(id, {1000001, 1000002, 1000003, 1000004}, {1000011, 1000012, 1000013, 1000014});
  }
  // The positions along the edge (x on horizontal edges, z on sides) and kinds on the wall.
  std::vector<float> Along(const CPVornMesh& mesher, int32_t wall, int32_t code) const {
    std::vector<float> out;
    for (int32_t number : mesher.m_mapWallJD.at(wall).at(code).vJD) {
      const auto& node = mesher.m_mapMeshJD.at(number);
      out.push_back(std::round((code < 2 ? node.x : node.z) * 100.0f) / 100.0f);
    }
    return out;
  }
  std::vector<int> Kinds(const CPVornMesh& mesher, int32_t wall, int32_t code) const {
    std::vector<int> out;
    for (int32_t number : mesher.m_mapWallJD.at(wall).at(code).vJD)
      out.push_back(CPVornMesh::TypeOnWall(mesher.m_mapMeshJD.at(number), wall));
    return out;
  }
};

TEST_F(EdgeNodesTest, PlainWallGetsEvenDivisionsOnOppositeEdges) {
  CPWA& wall = PlainWall(1000001, 6000, 3000);
  CPVornMesh mesher(&store);
  mesher.MeshWallEdges(wall);
  const std::vector<float> sixths{0, 1000, 2000, 3000, 4000, 5000, 6000}, thirds{0, 1000, 2000, 3000};
  EXPECT_EQ(Along(mesher, wall.id, 1), sixths);
  EXPECT_EQ(Along(mesher, wall.id, 0), sixths);
  EXPECT_EQ(Along(mesher, wall.id, 2), thirds);
  EXPECT_EQ(Along(mesher, wall.id, 3), thirds);
  EXPECT_EQ(Kinds(mesher, wall.id, 2), (std::vector<int>{0, 11, 11, 0}));
  // Every edge node sits on its grid line, and the corners are shared by two edges.
  EXPECT_EQ(mesher.m_mapWGMeshJD.at(1000011).nodes.size(), 7u);
  EXPECT_EQ(mesher.m_mapWGMeshJD.at(1000014).nodes.size(), 4u);
  EXPECT_EQ(mesher.m_mapMeshJD.size(), 18u);
  EXPECT_EQ(mesher.m_mapWallJD.at(wall.id).at(1).nGridLine, 1);
  using WallEdge = std::pair<int32_t, int32_t>;
  const auto& lineWalls = mesher.m_mapWGMeshJD.at(1000013).walls;
  EXPECT_EQ(std::vector<WallEdge>(lineWalls.begin(), lineWalls.end()), (std::vector<WallEdge>{{wall.id, 0}}));

  // Degenerate panel: no nodes, and a seam record it had is gone.
  CPVornMesh other(&store);
  other.m_mapWallSeam[wall.id].nUpSeam = 1;
  wall.corners[kvq::model::kTopJ] = wall.corners[kvq::model::kTopI];
  other.MeshWallEdges(wall);
  EXPECT_TRUE(other.m_mapWallJD.empty());
  EXPECT_TRUE(other.m_mapWallSeam.empty());
}

TEST_F(EdgeNodesTest, WallShapeListsEachEdgesGridLinesInBoundaryOrder) {
  // The bottom runs over two lines (through node 5 at x 2500), the start side over two (through
  // node 6 at z 1200); the top and the end side are one line each.
  Node(1000001, 0, 0, 0);
  Node(1000002, 6000, 0, 0);
  Node(1000003, 6000, 0, 3000);
  Node(1000004, 0, 0, 3000);
  Node(1000005, 2500, 0, 0);
  Node(1000006, 0, 0, 1200);
  Line(1000011, 1000001, 1000005);
  Line(1000015, 1000005, 1000002);
  Line(1000012, 1000002, 1000003);
  Line(1000013, 1000003, 1000004);
  Line(1000016, 1000004, 1000006);
  Line(1000017, 1000006, 1000001);
  const CPWA& wall = Wall(1000001, {1000001, 1000002, 1000003, 1000004},
                          {1000011, 1000015, 1000012, 1000013, 1000016, 1000017});
  CPVornMesh mesher(&store);
  const CPVornMesh::WallShape& shape = mesher.ShapeOf(wall);
  const auto lines = [&shape](int32_t code) {
    const std::span<const int32_t> on = shape.EdgeLines(code);
    return std::vector<int32_t>(on.begin(), on.end());
  };
  EXPECT_EQ(lines(CPVornMesh::kTopEdge), (std::vector<int32_t>{1000013}));
  EXPECT_EQ(lines(CPVornMesh::kBottomEdge), (std::vector<int32_t>{1000011, 1000015}));
  EXPECT_EQ(lines(CPVornMesh::kStartSide), (std::vector<int32_t>{1000016, 1000017}));
  EXPECT_EQ(lines(CPVornMesh::kEndSide), (std::vector<int32_t>{1000012}));
  EXPECT_FLOAT_EQ(shape.planLength, 6000.0f);
  EXPECT_FLOAT_EQ(shape.heightSpan, 3000.0f);
}

TEST_F(EdgeNodesTest, MeshSizeThatIsNotPositiveIsReportedOnceAndMeshesNothing) {
  CPWA& wall = PlainWall(1000001, 6000, 3000);
  kvqSetPvel(605, 0.0f);
  CPVornMesh mesher(&store);
  mesher.MeshWallEdges(wall);
  mesher.MeshWallEdges(wall);
  EXPECT_TRUE(mesher.m_mapWallJD.empty());
  ASSERT_EQ(log.errors.size(), 1u);
  EXPECT_NE(log.errors[0].find(L"墙元网格尺寸无效(0)"), std::wstring::npos);
}

TEST_F(EdgeNodesTest, WallConformsToANeighboursNodesAndDropsOneNearACorner) {
  CPWA& wall = PlainWall(1000001, 6000, 3000);
  CPVornMesh mesher(&store);
  for (float x : {150.0f, 2500.0f}) {
    CPVornMesh::SMeshOutJD candidate;
    candidate.x = x;
    const int32_t number = mesher.AddMeshJD(candidate);
    (*mesher.m_mapMeshJD.at(number).spWallType)[1000099] = CPVornMesh::JD_EDGE;
    mesher.m_mapWGMeshJD[1000011].nodes.insert(number);
  }
  mesher.MeshWallEdges(wall);
  // 150 is less than 200 from the corner; 150 … 2500 takes 3 stretches, 2500 … 6000 takes 4.
  const std::vector<float> expected{0, 933.33f, 1716.67f, 2500, 3375, 4250, 5125, 6000};
  EXPECT_EQ(Along(mesher, wall.id, 1), expected);
  EXPECT_EQ(Along(mesher, wall.id, 0), expected);
  // The neighbour's node at 2500 is the wall's own node there.
  EXPECT_EQ(mesher.m_mapWallJD.at(wall.id).at(1).vJD[3], 2);
}

TEST_F(EdgeNodesTest, OpeningCornersAndTheirProjectionsDivideTheEdges) {
  CPWA& wall = PlainWall(1000001, 6000, 3000);
  wall.openingStart = 2000;
  wall.openingWidth = 1000;
  wall.openingSill = 900;
  wall.openingHeight = 1500;
  CPVornMesh mesher(&store);  // transverse refinement on by the key's default: the facing stretch at half size
  mesher.MeshWallEdges(wall);
  const std::vector<float> horizontal{0, 1000, 2000, 2500, 3000, 4000, 5000, 6000};
  EXPECT_EQ(Along(mesher, wall.id, 1), horizontal);
  EXPECT_EQ(Along(mesher, wall.id, 0), horizontal);
  EXPECT_EQ(Kinds(mesher, wall.id, 1), (std::vector<int>{0, 11, 6, 11, 7, 11, 11, 0}));
  EXPECT_EQ(Along(mesher, wall.id, 2), (std::vector<float>{0, 900, 1650, 2400, 3000}));
  EXPECT_EQ(Kinds(mesher, wall.id, 3), (std::vector<int>{0, 9, 11, 10, 0}));

  // A door at the wall's start: no start node, the sill and head on side i are opening corners.
  CPVornMesh door(&store);
  wall.openingStart = 0;
  wall.openingSill = 0;
  wall.openingHeight = 2100;
  door.MeshWallEdges(wall);
  EXPECT_EQ(Along(door, wall.id, 1), (std::vector<float>{0, 1000, 2000, 3000, 4000, 5000, 6000}));
  EXPECT_EQ(Kinds(door, wall.id, 1), (std::vector<int>{0, 5, 11, 11, 11, 11, 0}));
  EXPECT_EQ(Kinds(door, wall.id, 2), (std::vector<int>{0, 3, 0}));
  // Beside the door the end side's stretch up to the head is divided as a facing stretch.
  EXPECT_EQ(Along(door, wall.id, 3), (std::vector<float>{0, 1050, 2100, 3000}));
  EXPECT_EQ(Kinds(door, wall.id, 3), (std::vector<int>{0, 11, 10, 0}));

  // An opening filling the panel gives no nodes.
  CPVornMesh full(&store);
  wall.openingWidth = 6000;
  wall.openingHeight = 3000;
  full.MeshWallEdges(wall);
  EXPECT_TRUE(full.m_mapWallJD.empty());
}

TEST_F(EdgeNodesTest, BeamPlateWithUnequalOppositeEdgesIsReportedNotDroppedSilently) {
  Node(1000001, 0, 0, 0);
  Node(1000002, 6000, 0, 0);
  Node(1000003, 5500, 0, 3000);
  Node(1000004, 0, 0, 3000);
  CPBE& beam = store.beams.FindOrInsert(1000011);
  beam.id = 1000011;
  beam.shellWall = std::make_shared<CPWA>();
  CPWA& plate = *beam.shellWall;
  plate.id = -1000011;
  plate.floor = 1;
  plate.corners = {1000001, 1000002, 1000003, 1000004};
  CPVornMesh mesher(&store);
  mesher.MeshWallEdges(plate);
  // Bottom 6000 and top 5500: no nodes on them, reported once; the sides (3000 and 3041) get three divisions.
  EXPECT_FALSE(mesher.m_mapWallJD.at(plate.id).count(0));
  EXPECT_FALSE(mesher.m_mapWallJD.at(plate.id).count(1));
  EXPECT_EQ(mesher.m_mapWallJD.at(plate.id).at(2).vJD.size(), 4u);
  ASSERT_EQ(log.warnings.size(), 1u);
  ASSERT_EQ(kvqhost::ModelCheckEntries().size(), 1u);
  EXPECT_EQ(kvqhost::ModelCheckEntries()[0].errorCode, 1020);
}

// The band above a wall's opening (sill 900, head 2400, wall 3000 high) and the one below it, whose
// lower wall is wall 2 with its own seam count.
class SeamHeightsTest : public EdgeNodesTest {
 protected:
  CPWA& Opened(float depth, int32_t seams) {
    CPWA& wall = PlainWall(1000001, 6000, 3000);
    wall.openingStart = 2000;
    wall.openingWidth = 1000;
    wall.openingSill = 900;
    wall.openingHeight = 1500;
    wall.seamCount = seams;
    wall.wallBeamKeys1[0] = 1000001;
    store.wallBeams[1000001].height = depth;
    store.wallBeams[1000001].firstWalls.Append(1000077);
    return wall;
  }
  std::vector<float> Heights(const CPWA& wall, int side) {
    CPVornMesh mesher(&store);
    std::vector<float> heights{-1.0f};
    mesher.CollectSeamHeights(wall, side, heights);
    return heights;
  }
  void SetKey(const wchar_t* key, const wchar_t* value) {
    const std::wstring text = std::wstring(L"[Vorn]\r\n") + key + L"=" + value + L"\r\n";
    kvqtest::WriteBytes(project.path() / "dsnctrl.ini", kvq::WideToAnsi(text));
  }
};

TEST_F(SeamHeightsTest, SeamsAboveTheOpeningByBandDepthAndKey) {
  struct Case {
    float depth;
    int32_t seams;
    const wchar_t* atFloor;
    std::vector<float> heights;
    const char* why;
  };
  const Case cases[] = {
      {399, 1, L"0", {}, "a band shallower than 400 has none"},
      {400, 1, L"0", {2600}, "400 goes on: one seam at a third"},
      {600, 0, L"0", {}, "no seam count"},
      {600, 1, L"1", {3000}, "single seam at the floor by the key"},
      {900, 2, L"0", {2700, 3000}, "the second lies within 200 of the top: the top itself"},
      {2000, 4, L"0", {2800}, "the next passes the top"},
  };
  for (const Case& c : cases) {
    CPWA& wall = Opened(c.depth, c.seams);
    SetKey(L"单缝连梁在楼面位置分缝", c.atFloor);
    EXPECT_EQ(Heights(wall, 1), c.heights) << c.why;
  }
}

TEST_F(SeamHeightsTest, SeamRecordKeepsThreeHeightsAndMarksSeamsAtTheWallEnds) {
  CPWA& wall = Opened(900, 2);
  CPVornMesh mesher(&store);
  mesher.BuildWallSeams(wall);
  const CPVornMesh::SWallSeam& seam = mesher.m_mapWallSeam.at(wall.id);
  EXPECT_EQ(seam.bUpSeamAtTop, 1);
  EXPECT_EQ(seam.nUpSeam, 1);
  EXPECT_EQ(seam.fUpSeam[0], 2700.0f);
  EXPECT_TRUE(mesher.m_mapWallSeam.count(1000077));  // the band's upper wall is touched

  // Below: the band under the opening ends at wall 2's seams; sill 150 vs 200 against the key's 180.
  Node(1000005, 0, 0, -3000);
  CPWA& lower = Wall(1000002, {1000005, 1000005, 1000001, 1000001}, {});
  lower.seamCount = 1;
  wall.wallBeamKeys2[0] = 1000002;
  store.wallBeams[1000002].height = 600;
  store.wallBeams[1000002].secondWalls.Append(1000002);
  EXPECT_EQ(Heights(wall, 2), (std::vector<float>{600, 300, 0}));
  for (int16_t sill : {150, 200}) {
    wall.openingSill = sill;
    EXPECT_EQ(Heights(wall, 2), (std::vector<float>{0})) << sill;
    CPVornMesh again(&store);
    again.BuildWallSeams(wall);
    EXPECT_EQ(again.m_mapWallSeam.at(wall.id).bDownSeamAtBottom, sill == 200 ? 1 : 0) << sill;
    EXPECT_EQ(again.m_mapWallSeam.at(wall.id).nDownSeam, 0) << sill;
  }
}

TEST_F(SeamHeightsTest, SeamNodesLieOnBothSidesAtTheSeamHeight) {
  CPWA& wall = Opened(600, 1);
  CPVornMesh mesher(&store);
  mesher.MeshWallEdges(wall);
  EXPECT_EQ(Along(mesher, wall.id, 2), (std::vector<float>{0, 900, 1650, 2400, 2700, 3000}));
  EXPECT_EQ(Kinds(mesher, wall.id, 3), (std::vector<int>{0, 9, 11, 10, 8, 0}));
  const CPVornMesh::SWallSeam& seam = mesher.m_mapWallSeam.at(wall.id);
  EXPECT_EQ(seam.nUpSeamJD2, (std::array<int32_t, 3>{5, 0, 0}));
  EXPECT_EQ(seam.nUpSeamJD3, (std::array<int32_t, 3>{5, 0, 0}));
  EXPECT_EQ(seam.nDownSeamJD2, (std::array<int32_t, 3>{}));
}

}  // namespace
