// Merging the mesh nodes of neighbouring walls along a shared grid line, lining beam plates up, and
// the model nodes that the mesh nodes on grid lines become.
#include "WallStepsFixture.h"
#include "building/Parameters.h"
#include "generation/meshing/VornMesh.h"
#include "model/Beam.h"

using namespace calcinfotest;

namespace {

using EJD = CPVornMesh::EJDType;

// Grid line 1000011 along x from 0 to 6000 on floor 1; mesh size 1000 (merge threshold 750).
class MergeTest : public WallStepsTest {
 protected:
  void SetUp() override {
    Install(2);
    kvqSetPvel(605, 1.0f);
    Node(1000001, 0, 0, 0);
    Node(1000002, 6000, 0, 0);
    Line(1000011, 1000001, 1000002);
  }
  // A mesh node of the wall at x on the line, registered as the edge-node step leaves it (nodes
  // closer than the registry's tolerance come from merges elsewhere, so the index is bypassed).
  int32_t On(float x, int32_t wall, EJD kind, float y = 0.0f, float z = 0.0f) {
    const int32_t number = static_cast<int32_t>(mesher.m_mapMeshJD.size()) + 1;
    CPVornMesh::SMeshOutJD& node = mesher.m_mapMeshJD[number];
    node.nNo = number;
    node.x = x;
    node.y = y;
    node.z = z;
    node.eType = kind;
    node.spWallType = std::make_shared<CPVornMesh::WallKinds>();
    (*node.spWallType)[wall] = kind;
    mesher.m_mapWGMeshJD[1000011].nodes.insert(number);
    mesher.m_mapWGMeshJD[1000011].walls.insert({wall, 1});
    mesher.m_mapWallJD[wall][1].vJD.push_back(number);
    return number;
  }
  float X(int32_t number) const { return mesher.m_mapMeshJD.at(number).x; }
  // Line 12, 100 mm beside line 11 and carrying a beam of floor 1, becomes line 11's linked line.
  void LinkToBeamLine() {
    Node(1000003, 0, 100, 0);
    Node(1000004, 6000, 100, 0);
    Line(1000012, 1000003, 1000004);
    store.gridLines.at(1000011).pairedLine = 1000012;
    CPBE& beam = store.beams.FindOrInsert(1000012);
    beam.id = 1000012;
    beam.floor = 1;
  }

  CPVornMesh mesher{&store};
};

TEST_F(MergeTest, LineEndsGetFixedNodesOnlyWhereNoNodeLies) {
  const int32_t nearI = On(0.5f, 1, CPVornMesh::JD_CORNER);
  mesher.MergeGridLineJD();
  const auto& nodes = mesher.m_mapWGMeshJD.at(1000011).nodes;
  ASSERT_EQ(nodes.size(), 2u);
  const int32_t added = *nodes.rbegin();
  EXPECT_NE(added, nearI);
  EXPECT_EQ(mesher.m_mapMeshJD.at(added).eType, CPVornMesh::JD_FIXED);
  EXPECT_EQ(X(added), 6000.0f);
  EXPECT_EQ(X(nearI), 0.5f);
}

TEST_F(MergeTest, OrdinaryNodesOfTwoWallsMeetHalfway) {
  const int32_t a = On(3000, 1, CPVornMesh::JD_EDGE), b = On(3060, 2, CPVornMesh::JD_EDGE);
  const int32_t same1 = On(1000, 1, CPVornMesh::JD_EDGE), same2 = On(1010, 1, CPVornMesh::JD_EDGE);
  mesher.MergeGridLineJD();
  EXPECT_EQ(X(a), 3030.0f);
  EXPECT_EQ(X(b), 3030.0f);
  EXPECT_EQ(mesher.m_mapMeshJD.at(a).fMove, 30.0f);
  EXPECT_EQ(mesher.m_mapMeshJD.at(b).fMove, 30.0f);
  EXPECT_EQ(mesher.m_mapMeshJD.at(a).spWallType, mesher.m_mapMeshJD.at(b).spWallType);
  EXPECT_EQ(mesher.m_mapMeshJD.at(a).spWallType->size(), 2u);
  // Two nodes of one wall 10 mm apart stay where they are.
  EXPECT_EQ(X(same1), 1000.0f);
  EXPECT_EQ(X(same2), 1010.0f);
}

TEST_F(MergeTest, TheMoreImportantKindStaysWhateverTheOrder) {
  struct Case {
    float first;
    EJD firstKind;
    float second;
    EJD secondKind;
    float merged;  // where both end up; 0 when they stay apart
    const char* why;
  };
  const Case cases[] = {
      {2000, CPVornMesh::JD_CORNER, 2100, CPVornMesh::JD_EDGE, 2000, "the ordinary node moves onto the corner"},
      {2000, CPVornMesh::JD_EDGE, 2100, CPVornMesh::JD_CORNER, 2100, "the same with the corner second"},
      {2000, CPVornMesh::JD_PROJ_START, 2060, CPVornMesh::JD_PROJ_END, 0, "projections 60 apart stay"},
      {2000, CPVornMesh::JD_PROJ_START, 2040, CPVornMesh::JD_PROJ_END, 2000, "projections 40 apart merge"},
      {2000, CPVornMesh::JD_PROJ_START, 2100, CPVornMesh::JD_HOLE_END, 0, "a projection and an opening corner"},
  };
  for (const Case& c : cases) {
    mesher.m_mapMeshJD.clear();
    mesher.m_mapWGMeshJD.clear();
    mesher.m_mapWallJD.clear();
    mesher.m_jdIndex.Clear();
    const int32_t a = On(c.first, 1, c.firstKind), b = On(c.second, 2, c.secondKind);
    mesher.MergeGridLineJD();
    if (c.merged == 0.0f) {
      EXPECT_EQ(X(a), c.first) << c.why;
      EXPECT_EQ(X(b), c.second) << c.why;
    } else {
      EXPECT_EQ(X(a), c.merged) << c.why;
      EXPECT_EQ(X(b), c.merged) << c.why;
    }
  }
}

TEST_F(MergeTest, FixedNodesOfTwoWallsStayButShareTheirWalls) {
  const int32_t a = On(2000, 1, CPVornMesh::JD_FIXED), b = On(2030, 2, CPVornMesh::JD_FIXED);
  mesher.MergeGridLineJD();
  EXPECT_EQ(X(a), 2000.0f);
  EXPECT_EQ(X(b), 2030.0f);
  EXPECT_EQ(mesher.m_mapMeshJD.at(b).spWallType->count(1), 1u);
  EXPECT_EQ(mesher.m_mapMeshJD.at(a).spWallType->count(2), 0u);
}

TEST_F(MergeTest, TransferPlateBottomNodesLineUpUnderItsTop) {
  CPBE& beam = store.beams.FindOrInsert(1000011);
  beam.id = 1000011;
  beam.specialKind = 1;
  beam.shellWall = std::make_shared<CPWA>();
  auto put = [&](int32_t code, float x, float z, EJD kind) {
    CPVornMesh::SMeshOutJD candidate;
    candidate.x = x;
    candidate.z = z;
    const int32_t number = mesher.AddMeshJD(candidate);
    (*mesher.m_mapMeshJD.at(number).spWallType)[-1000011] = kind;
    mesher.m_mapWallJD[-1000011][code].vJD.push_back(number);
    return number;
  };
  put(0, 1000, 3000, CPVornMesh::JD_EDGE);
  put(0, 2000, 3000, CPVornMesh::JD_EDGE);
  const int32_t ordinary = put(1, 1100, 0, CPVornMesh::JD_EDGE);
  const int32_t projected = put(1, 2100, 0, CPVornMesh::JD_PROJ_START);
  mesher.AlignBeamPlateJD();
  EXPECT_TRUE(IsAt(mesher.m_mapMeshJD.at(ordinary).Position(), 1000, 0, 0));
  EXPECT_TRUE(IsAt(mesher.m_mapMeshJD.at(projected).Position(), 2100, 0, 0));
}

TEST_F(MergeTest, GridLineNodesBecomeTheLineEndsOrNodesOfTheWallsTower) {
  CPWA& wall = Wall(1000005, {1000001, 1000002, 1000002, 1000001}, {});
  wall.tower = 2;
  store.gridLines.at(1000011).tower = 1;
  const int32_t atEnd = On(40, wall.id, CPVornMesh::JD_CORNER, 0, 40);
  const int32_t offLine = On(3000, wall.id, CPVornMesh::JD_EDGE);
  const int32_t offEnd = On(6000, 1000077, CPVornMesh::JD_EDGE, 60, 0);
  mesher.AssignGridLineJDIds();
  EXPECT_EQ(mesher.m_mapMeshJD.at(atEnd).nId, 1000001);
  const int32_t made = mesher.m_mapMeshJD.at(offLine).nId;
  EXPECT_EQ(made / 1000000, 1);
  EXPECT_EQ(NodeAt(made).tower, 2);
  EXPECT_TRUE(IsAt(NodeAt(made).Position(), 3000, 0, 0));
  // 60 mm off the end in y: a node of its own, in the line's tower when no wall of its floor holds it.
  const int32_t own = mesher.m_mapMeshJD.at(offEnd).nId;
  EXPECT_NE(own, 1000002);
  EXPECT_EQ(NodeAt(own).tower, 1);
}

TEST_F(MergeTest, LinkedLineNodesTieToTheirNearestCounterparts) {
  // Line 12 has no mesh nodes of its own.
  LinkToBeamLine();
  const int32_t middle = On(3000, 1, CPVornMesh::JD_EDGE);
  mesher.m_mapMeshJD.at(middle).nId = Node(1000050, 3000, 0, 0);
  mesher.CopyToLinkedGridLines();
  const int32_t master = NodeAt(1000050).replacementNode;
  ASSERT_NE(master, 0);
  EXPECT_TRUE(IsAt(NodeAt(master).Position(), 3000, 100, 0));
  EXPECT_EQ(mesher.m_mapWGMeshJD.at(1000012).nodes.size(), 1u);

  // Without a beam or a special slab on the linked line nothing is copied.
  store.beams.Erase(1000012);
  store.gridLines.at(1000011).pairedLine = 1000013;
  Line(1000013, 1000003, 1000004);
  mesher.CopyToLinkedGridLines();
  EXPECT_FALSE(mesher.m_mapWGMeshJD.count(1000013));
}

TEST_F(MergeTest, CopiesToALinkedLineMeetNodesWhereTheMergeLeftThem) {
  // Line 13, 30 mm beyond line 12, holds a corner of wall 3 and an ordinary node of wall 4 that
  // the merge moves 100 mm onto the corner.
  LinkToBeamLine();
  Node(1000005, 2500, 130, 0);
  Node(1000006, 3500, 130, 0);
  Line(1000013, 1000005, 1000006);
  auto registered = [&](float x, float y, int32_t line, int32_t wall, EJD kind) {
    CPVornMesh::SMeshOutJD candidate;
    candidate.x = x;
    candidate.y = y;
    candidate.eType = kind;
    const int32_t number = mesher.AddMeshJD(candidate);
    (*mesher.m_mapMeshJD.at(number).spWallType)[wall] = kind;
    mesher.m_mapWGMeshJD[line].nodes.insert(number);
    mesher.m_mapWGMeshJD[line].walls.insert({wall, 1});
    mesher.m_mapWallJD[wall][1].vJD.push_back(number);
    return number;
  };
  const int32_t corner = registered(3000, 130, 1000013, 3, CPVornMesh::JD_CORNER);
  const int32_t moved = registered(3100, 130, 1000013, 4, CPVornMesh::JD_EDGE);
  registered(3100, 0, 1000011, 1, CPVornMesh::JD_EDGE);

  mesher.MergeGridLineJD();
  ASSERT_EQ(X(moved), 3000.0f);
  mesher.AssignGridLineJDIds();
  const int32_t cornerNode = mesher.m_mapMeshJD.at(corner).nId;
  ASSERT_EQ(mesher.m_mapMeshJD.at(moved).nId, cornerNode);
  mesher.CopyToLinkedGridLines();

  // The copy of the node at 3100 lands at (3100, 100), 130 mm from the moved node: a node of its
  // own on line 12, and the moved node keeps its model node.
  EXPECT_EQ(mesher.m_mapMeshJD.at(moved).nId, cornerNode);
  const auto& copied = mesher.m_mapWGMeshJD.at(1000012).nodes;
  EXPECT_EQ(copied.count(moved) + copied.count(corner), 0u);
  int atCopy = 0;
  for (int32_t number : copied) {
    const CPVornMesh::SMeshOutJD& copy = mesher.m_mapMeshJD.at(number);
    if (!IsAt(copy.Position(), 3100, 100, 0)) continue;
    ++atCopy;
    EXPECT_TRUE(IsAt(NodeAt(copy.nId).Position(), 3100, 100, 0));
  }
  EXPECT_EQ(atCopy, 1);
}

}  // namespace
