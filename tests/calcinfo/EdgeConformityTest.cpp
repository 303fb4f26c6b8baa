// Top and bottom wall edges made to conform along shared grid lines: the master edge's nodes put
// into the edges of the walls above, carried across each wall to its opposite edge and on up.
#include "WallStepsFixture.h"

#include "building/Parameters.h"
#include "generation/meshing/VornMesh.h"

#include <memory>

namespace {

using calcinfotest::WallStepsTest;
using EJDType = CPVornMesh::EJDType;

constexpr int32_t kLower = 1000001;   // floor 1, z 0 … 3000
constexpr int32_t kMiddle = 2000001;  // floor 2, z 3000 … 6000
constexpr int32_t kUpper = 3000001;   // floor 3, z 6000 … 9000
constexpr int32_t kFirstTop = 1000101, kSecondTop = 2000101, kThirdTop = 3000101;

// Three walls 6000 long, one above another on y = 0. The lower wall's top edge (the master of the
// line at z 3000) has nodes at x 0, 2000, 4000 and 6000; the middle wall's bottom and top edges at
// 0, 3000 and 6000, its bottom node at 3000 linked between 2000 and 4000; the upper wall's bottom and
// top edges at 0, 1500 and 6000, its bottom node at 1500 linked between 0 and 3000 of the middle
// wall's top. The mesher's registries are filled by hand, as the edge and link steps leave them.
class EdgeConformityTest : public WallStepsTest {
 protected:
  EdgeConformityTest() {
    Install(3);
    kvqSetPvel(605, 1.0f);
    for (int floor = 0; floor <= 3; ++floor) {
      Node(Corner(floor, false), 0, 0, 3000.0f * floor);
      Node(Corner(floor, true), 6000, 0, 3000.0f * floor);
    }
    Node(1000011, 2000, 0, 3000);
    Node(1000012, 4000, 0, 3000);
    Node(2000021, 3000, 0, 3000);
    Node(2000022, 3000, 0, 6000);
    Node(3000021, 1500, 0, 6000);
    Node(3000022, 1500, 0, 9000);
    for (int floor = 1; floor <= 3; ++floor) {
      const int32_t id = floor * 1000000 + 1;
      const int32_t top = floor * 1000000 + 101;
      Wall(id, {Corner(floor - 1, false), Corner(floor - 1, true), Corner(floor, true), Corner(floor, false)},
           {Line(top, Corner(floor, false), Corner(floor, true)),
            Line(floor * 1000000 + 102, Corner(floor - 1, true), Corner(floor, true)),
            floor == 1 ? Line(1000103, Corner(0, false), Corner(0, true)) : top - 1000000,
            Line(floor * 1000000 + 104, Corner(floor - 1, false), Corner(floor, false))})
          .tower = 1;
    }
    mesher = std::make_unique<CPVornMesh>(&store);
    Edge(kLower, CPVornMesh::kTopEdge, kFirstTop, {Corner(1, false), 1000011, 1000012, Corner(1, true)});
    Edge(kMiddle, CPVornMesh::kBottomEdge, kFirstTop, {Corner(1, false), 2000021, Corner(1, true)});
    Edge(kMiddle, CPVornMesh::kTopEdge, kSecondTop, {Corner(2, false), 2000022, Corner(2, true)});
    Edge(kUpper, CPVornMesh::kBottomEdge, kSecondTop, {Corner(2, false), 3000021, Corner(2, true)});
    Edge(kUpper, CPVornMesh::kTopEdge, kThirdTop, {Corner(3, false), 3000022, Corner(3, true)});
    store.nodeCouplings[2000021] = {1000011, 1000012};
    store.nodeCouplings[3000021] = {Corner(2, false), 2000022};
  }

  // The wall corners at the level of floor f (z 3000 f): at x 0, or at x 6000 at the end.
  static int32_t Corner(int floor, bool atEnd) { return (floor == 0 ? 91 : floor * 1000000 + 1) + (atEnd ? 1 : 0); }

  // The mesh record of a model node, registered on first use, and the wall edge's list of records.
  int32_t Record(int32_t nodeId, int32_t wall) {
    int32_t number = 0;
    for (const CPVornMesh::SMeshOutJD& node : mesher->m_mapMeshJD)
      if (node.nId == nodeId) number = node.nNo;
    if (number == 0) {
      CPVornMesh::SMeshOutJD candidate;
      candidate.x = NodeAt(nodeId).x;
      candidate.z = NodeAt(nodeId).z;
      number = mesher->AddMeshJD(candidate);
      mesher->m_mapMeshJD.at(number).nId = nodeId;
    }
    (*mesher->m_mapMeshJD.at(number).spWallType)[wall] = CPVornMesh::JD_EDGE;
    return number;
  }
  void Edge(int32_t wall, int32_t code, int32_t line, std::initializer_list<int32_t> nodes) {
    CPVornMesh::SWallEdgeJD& edge = mesher->m_mapWallJD[wall][code];
    edge.nGridLine = 1;
    for (int32_t id : nodes) {
      edge.vJD.push_back(Record(id, wall));
      mesher->m_mapWGMeshJD[line].nodes.insert(edge.vJD.back());
    }
    mesher->m_mapWGMeshJD[line].walls.insert({wall, code});
  }
  // The x of the edge's nodes, and their model nodes.
  std::vector<float> Xs(int32_t wall, int32_t code) const {
    std::vector<float> xs;
    for (int32_t number : mesher->m_mapWallJD.at(wall).at(code).vJD) xs.push_back(mesher->m_mapMeshJD.at(number).x);
    return xs;
  }
  int32_t ModelNode(int32_t wall, int32_t code, std::size_t k) const {
    return mesher->m_mapMeshJD.at(mesher->m_mapWallJD.at(wall).at(code).vJD.at(k)).nId;
  }

  std::unique_ptr<CPVornMesh> mesher;
};

TEST_F(EdgeConformityTest, MasterNodesGoIntoTheEdgesAboveAndAreCarriedUpStoreyByStorey) {
  mesher->ConformLevelEdges();
  // The middle wall takes 2000 and 4000 from below and carries them to its top as new nodes.
  EXPECT_EQ(Xs(kMiddle, CPVornMesh::kBottomEdge), (std::vector<float>{0, 2000, 3000, 4000, 6000}));
  EXPECT_EQ(ModelNode(kMiddle, CPVornMesh::kBottomEdge, 1), 1000011);
  EXPECT_EQ(ModelNode(kMiddle, CPVornMesh::kBottomEdge, 3), 1000012);
  EXPECT_EQ(Xs(kMiddle, CPVornMesh::kTopEdge), (std::vector<float>{0, 2000, 3000, 4000, 6000}));
  const int32_t made = ModelNode(kMiddle, CPVornMesh::kTopEdge, 1);
  EXPECT_TRUE(calcinfotest::IsAt(NodeAt(made).Position(), 2000, 0, 6000));
  EXPECT_EQ(NodeAt(made).floor, 2);
  // The upper wall takes them in turn, and its top gets them too.
  EXPECT_EQ(Xs(kUpper, CPVornMesh::kBottomEdge), (std::vector<float>{0, 1500, 2000, 3000, 4000, 6000}));
  EXPECT_EQ(Xs(kUpper, CPVornMesh::kTopEdge), (std::vector<float>{0, 1500, 2000, 3000, 4000, 6000}));
  // The new nodes lie on the grid lines, so the beams on them are cut there.
  EXPECT_EQ(mesher->m_mapWGMeshJD.Find(kThirdTop)->nodes.size(), 6u);
  // The middle wall's own node still lies between 2000 and 4000; the upper wall's node at 1500 now
  // lies between 0 and the new node at 2000.
  EXPECT_EQ(store.nodeCouplings.at(2000021).partnerNode, 1000011);
  EXPECT_EQ(store.nodeCouplings.at(2000021).flags, 1000012);
  EXPECT_EQ(store.nodeCouplings.at(3000021).partnerNode, Corner(2, false));
  EXPECT_EQ(store.nodeCouplings.at(3000021).flags, made);
}

// The middle wall with an opening from x 1000 to 2500 instead of its node at 3000: a door on its
// bottom or a window 1000 above it. The lower wall's node at 2000 lies under the opening, the one at
// 4000 after it.
struct OpeningCase {
  const char* name;
  int16_t sill;
  EJDType bottomKind;  // of the opening's ends on the middle wall's bottom edge
  std::vector<float> bottom, top;
};

class OpeningEdgeConformityTest : public EdgeConformityTest, public ::testing::WithParamInterface<OpeningCase> {};

TEST_P(OpeningEdgeConformityTest, NodesUnderTheOpeningAreNotCarriedAcrossAndNoneGoesIntoADoor) {
  const OpeningCase& c = GetParam();
  CPWA& wall = *store.walls.Find(kMiddle);
  wall.openingStart = 1000;
  wall.openingWidth = 1500;
  wall.openingSill = c.sill;
  wall.openingHeight = static_cast<int16_t>(2000 - c.sill);
  Node(2000031, 1000, 0, 3000);
  Node(2000032, 2500, 0, 3000);
  Node(2000033, 1000, 0, 6000);
  Node(2000034, 2500, 0, 6000);
  mesher->m_mapWallJD[kMiddle].clear();
  Edge(kMiddle, CPVornMesh::kBottomEdge, kFirstTop, {Corner(1, false), 2000031, 2000032, Corner(1, true)});
  Edge(kMiddle, CPVornMesh::kTopEdge, kSecondTop, {Corner(2, false), 2000033, 2000034, Corner(2, true)});
  const auto kind = [this](int32_t code, std::size_t k, EJDType type) {
    const int32_t number = mesher->m_mapWallJD.at(kMiddle).at(code).vJD.at(k);
    (*mesher->m_mapMeshJD.at(number).spWallType)[kMiddle] = type;
  };
  const EJDType end = c.bottomKind == CPVornMesh::JD_HOLE_START ? CPVornMesh::JD_HOLE_END : CPVornMesh::JD_PROJ_END;
  kind(CPVornMesh::kBottomEdge, 1, c.bottomKind);
  kind(CPVornMesh::kBottomEdge, 2, end);
  kind(CPVornMesh::kTopEdge, 1, CPVornMesh::JD_PROJ_START);
  kind(CPVornMesh::kTopEdge, 2, CPVornMesh::JD_PROJ_END);

  mesher->ConformLevelEdges();
  EXPECT_EQ(Xs(kMiddle, CPVornMesh::kBottomEdge), c.bottom) << c.name;
  EXPECT_EQ(Xs(kMiddle, CPVornMesh::kTopEdge), c.top) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Openings, OpeningEdgeConformityTest,
    ::testing::Values(OpeningCase{"door", 0, CPVornMesh::JD_HOLE_START, {0, 1000, 2500, 4000, 6000}, {0, 1000, 2500, 4000, 6000}},
                      OpeningCase{"window", 1000, CPVornMesh::JD_PROJ_START, {0, 1000, 2000, 2500, 4000, 6000},
                                  {0, 1000, 2500, 4000, 6000}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
