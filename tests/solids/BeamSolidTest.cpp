// Beams in solids: where the solid body ends (at the node, past it through a perpendicular beam, or
// short of it), when a beam gets no solid, the section mesh, and the beam's loads on its faces.
#include "SolidTestModel.h"

#include "model/Beam.h"
#include "model/Column.h"

#include <cmath>

using namespace kvq::model;

using namespace solidtest;

namespace {

struct HostGridLine {
  int32_t jointI, jointJ, axis;
};

class BeamSolidTest : public ::testing::Test {
 protected:
  // A host floor with the given joints, grids (one beam on each) and columns at the given joints.
  void Host(std::initializer_list<std::array<double, 2>> joints, std::initializer_list<HostGridLine> grids,
            std::initializer_list<int32_t> columnJoints, double columnAngle = 0) {
    kvqhost::BuildingModel host = OneFloor(joints);
    kvqhost::StandardFloor& floor = host.standardFloors[0];
    int32_t g = 0;
    for (const HostGridLine& line : grids) {
      floor.grids.push_back({line.axis, line.jointI, line.jointJ, 2001 + g});
      kvqhost::HostBeam beam;
      beam.sect = 1;
      beam.grid = ++g;
      beam.id = 9000 + g;
      floor.beams.push_back(beam);
    }
    for (int32_t joint : columnJoints) {
      kvqhost::HostColumn column;
      column.sect = 1;
      column.joint = joint;
      column.id = 5000 + joint;
      column.angle = columnAngle;
      floor.columns.push_back(column);
    }
    model.InstallHost(std::move(host));
  }
  // The analysis beam of host beam number n between two nodes (ids 1000000 + joint number).
  CPBE& Beam(int32_t n, int32_t jointI, int32_t jointJ, int width = 300) {
    CPBE& beam = beams[n];
    beam.id = 1000000 + n;
    beam.floor = 1;
    beam.numberOnFloor = n;
    beam.hostEntityId = 9000 + n;
    beam.gridLine = model.AddLine(1000000 + n, 1000000 + jointI, 1000000 + jointJ);
    beam.section = model.AddSection(n, kShapeRect, {width, 600, 0, 0});
    return beam;
  }
  void Node(int32_t joint, float x, float y) { model.AddNode(1000000 + joint, x, y, 3000, joint); }
  void AtNode(int32_t joint, std::initializer_list<CPGJ*> list) { members[1000000 + joint] = list; }

  SolidModel model;
  std::map<int32_t, CPBE> beams;
  NodeMemberTable members;
};

TEST_F(BeamSolidTest, ABeamBetweenOrdinaryColumnsRunsFromNodeToNode) {
  Host({{0, 0}, {6000, 0}}, {{1, 2, 1}}, {1, 2});
  Node(1, 0, 0);
  Node(2, 6000, 0);
  CPBE& beam = Beam(1, 1, 2);
  CPCL columnI, columnJ;
  AtNode(1, {&beam, &columnI});
  AtNode(2, {&columnJ, &beam});
  SolidSectionMesh mesh;
  ASSERT_EQ(beam.MeshSolid(mesh, members), 1);
  EXPECT_TRUE(modeltest::IsAt(mesh.startPoint, 0, 0, 2700));
  EXPECT_TRUE(modeltest::IsAt(mesh.endPoint, 6000, 0, 2700));
  // The 300 × 600 section with size 300: every side in 2 parts, 8 outline points, 9 nodes.
  ASSERT_EQ(mesh.outlineSides.size(), 4u);
  for (const auto& side : mesh.outlineSides) EXPECT_EQ(side.size(), 3u);
  EXPECT_EQ(mesh.startNodes.size(), 9u);
  EXPECT_EQ(mesh.startElements.size(), 4u);
  // The section stands across the beam: its nodes at the start face lie in the plane x = 0.
  for (const Point3f& p : mesh.startNodes) EXPECT_FLOAT_EQ(p.x, 0);
}

TEST_F(BeamSolidTest, ASkewedSolidSupportColumnGivesNoSolid) {
  Host({{0, 0}, {6000, 0}}, {{1, 2, 1}}, {1, 2}, 30);
  Node(1, 0, 0);
  Node(2, 6000, 0);
  CPBE& beam = Beam(1, 1, 2);
  AtNode(1, {&beam});
  AtNode(2, {&beam});
  SolidSectionMesh mesh;
  ASSERT_EQ(beam.MeshSolid(mesh, members), 1);  // its columns are not solids
  model.host.solidEntity = 5001;
  EXPECT_EQ(beam.MeshSolid(mesh, members), 0);
  beam.SplitForSolid(members);
  EXPECT_FALSE(beam.solid);
}

TEST_F(BeamSolidTest, AtACornerWithOnePerpendicularBeamTheBodyRunsThroughIt) {
  // Beam 1 along x from the corner joint 1; beam 2 along y ends there; both carried by its column.
  Host({{0, 0}, {6000, 0}, {0, 6000}}, {{1, 2, 1}, {1, 3, 2}}, {1, 2, 3});
  Node(1, 0, 0);
  Node(2, 6000, 0);
  Node(3, 0, 6000);
  CPBE& along = Beam(1, 1, 2);
  CPBE& across = Beam(2, 1, 3, 300);
  AtNode(1, {&along, &across});
  AtNode(2, {&along});
  SolidSectionMesh mesh;
  ASSERT_EQ(along.MeshSolid(mesh, members), 1);
  EXPECT_NEAR(mesh.startPoint.x, -300, 1e-3);
  EXPECT_NEAR(mesh.endPoint.x, 6000, 1e-3);
  // The y-running beam at the same corner keeps its end at the node.
  AtNode(3, {&across});
  ASSERT_EQ(across.MeshSolid(mesh, members), 1);
  EXPECT_NEAR(mesh.startPoint.y, 0, 1e-3);
}

TEST_F(BeamSolidTest, BetweenTwoUnsupportedPerpendicularBeamsTheBodyStopsShort) {
  // Beam 1 along y ends at joint 2, where beams 2 and 3 along x meet; no column stands at joint 2.
  Host({{0, 0}, {0, 6000}, {-5000, 6000}, {5000, 6000}}, {{1, 2, 1}, {3, 2, 2}, {2, 4, 2}}, {1, 3, 4});
  Node(1, 0, 0);
  Node(2, 0, 6000);
  Node(3, -5000, 6000);
  Node(4, 5000, 6000);
  CPBE& beam = Beam(1, 1, 2);
  CPBE& left = Beam(2, 3, 2, 250);
  CPBE& right = Beam(3, 2, 4, 250);
  AtNode(1, {&beam});
  AtNode(2, {&beam, &left, &right});
  SolidSectionMesh mesh;
  ASSERT_EQ(beam.MeshSolid(mesh, members), 1);
  EXPECT_NEAR(mesh.startPoint.y, 0, 1e-3);
  EXPECT_NEAR(mesh.endPoint.y, 6000 - 125, 1e-3);
}

TEST_F(BeamSolidTest, LoadsGoToTheWidthOrTheDepthFaces) {
  Host({{0, 0}, {6000, 0}}, {{1, 2, 1}}, {1, 2});
  Node(1, 0, 0);
  Node(2, 6000, 0);
  CPBE& beam = Beam(1, 1, 2);
  AtNode(1, {&beam});
  AtNode(2, {&beam});
  beam.SplitForSolid(members);
  ASSERT_TRUE(beam.solid);
  beam.lineLoads = {{1, model.AddLineLoad(1, kDistributedForce, 2, {{{0, -10}}, {{-1, -10}}})},
                    {1, model.AddLineLoad(2, kDistributedForce, 3, {{{0, 5}}, {{-1, 5}}}, 1)}};
  beam.DistributeLoadsToSolid();
  auto total = model.LoadTotal(-1);
  EXPECT_NEAR(total[2], -60, 1e-3);            // 10 kN/m over 6 m, on the width faces
  EXPECT_NEAR(std::fabs(total[1]), 30, 1e-3);  // 5 kN/m across the beam, on the depth faces
  std::set<int32_t> width, depth;
  CollectFaceNodesOfKey(*beam.solid, kSolidFirstSide, width);
  CollectFaceNodesOfKey(*beam.solid, kSolidFirstSide + 1, depth);
  for (int32_t id : depth) {
    if (width.count(id) != 0) continue;
    for (const auto& pair : model.Store().nodes.at(id).loads) EXPECT_EQ(pair.load->components[2], 0);
  }
  // Value a 0 leaves the master codes alone; set, it marks the width faces' nodes.
  for (int32_t id : width) EXPECT_EQ(model.Store().nodes.at(id).masterCode, 0);
  beam.lineLoads.clear();
  beam.floorLevelFlag = 1;
  beam.DistributeLoadsToSolid();
  for (int32_t id : width) EXPECT_EQ(model.Store().nodes.at(id).masterCode, 1);
}

}  // namespace
