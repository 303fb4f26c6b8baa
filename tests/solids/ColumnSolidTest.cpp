// Columns in solids: the section mesh at both ends, the stations of the split with the joint zone
// under the deepest beam, and the loads of node i and of the column moved onto the solid's nodes.
#include "SolidTestModel.h"

#include "model/Beam.h"
#include "model/Column.h"
#include "model/solid/SolidNodes.h"

#include <cmath>
#include <set>

using namespace kvq::model;

using namespace solidtest;

namespace {

class ColumnSolidTest : public ::testing::Test {
 protected:
  void SetUp() override {
    kvqhost::BuildingModel host = OneFloor({{0, 0}});
    kvqhost::HostColumn record;
    record.sect = 1;
    record.joint = 1;
    record.id = 5001;
    host.standardFloors[0].columns.push_back(record);
    model.InstallHost(std::move(host));
    model.AddNode(1000001, 0, 0, 3000);
    model.AddNode(1000002, 0, 0, 0);
    model.PlaceColumn(column, 1000001, 1000001, 1000001, 1000002);
    column.numberOnFloor = 1;
    column.hostEntityId = 5001;
    column.section = model.AddSection(1, kShapeRect, {600, 600, 0, 0});
    beam.id = 1000002;
    beam.floor = 1;
    beam.section = model.AddSection(2, kShapeRect, {300, 600, 0, 0});
    members[1000001] = {&column, &beam};
  }

  // The distinct heights of the solid's nodes to 0.1 mm, ascending (fractions add up in single
  // precision, so the last station may miss the end by a float step).
  std::set<float> StationHeights() const {
    std::set<float> heights;
    for (const SolidBrick& brick : column.solid->bricks)
      for (int32_t id : brick)
        if (id != 0) heights.insert(std::round(model.current.store.nodes.at(id).z * 10) / 10);
    return heights;
  }

  SolidModel model;
  CPCL column;
  CPBE beam;
  NodeMemberTable members;
};

TEST_F(ColumnSolidTest, AColumnUnderADeepBeamGetsAStationAtTheJointZone) {
  column.SplitForSolid(members);
  ASSERT_TRUE(column.solid);
  const CPSupSolid& solid = *column.solid;
  EXPECT_TRUE(modeltest::IsAt(solid.startPoint, 0, 0, 3000));
  EXPECT_TRUE(modeltest::IsAt(solid.endPoint, 0, 0, 0));
  EXPECT_TRUE(modeltest::IsAt(solid.bodyStart, 0, 0, 2400));
  // Cut positions 0, 600, 3000: two steps to the joint zone's bottom, then eight.
  const std::set<float> heights = StationHeights();
  EXPECT_EQ(heights, (std::set<float>{0, 300, 600, 900, 1200, 1500, 1800, 2100, 2400, 2700, 3000}));
  // The 600 × 600 section: 8 outline points, a 2 × 2 grid of quadrilaterals, 10 layers.
  EXPECT_EQ(solid.bricks.size(), 40u);
  EXPECT_EQ(solid.FaceGroup(kSolidStartFace)->size(), 4u);
  EXPECT_EQ(solid.FaceGroup(kSolidEndFace)->size(), 4u);
  for (int32_t key = 2; key < 6; ++key) EXPECT_EQ(solid.FaceGroup(key)->size(), 20u) << key;
  EXPECT_EQ(solid.FaceGroup(6), nullptr);
  for (const SolidBrick& brick : solid.bricks) EXPECT_NE(brick[7], 0);
  // The start face lies at node i.
  for (int32_t id : (*solid.FaceGroup(kSolidStartFace))[0]) EXPECT_EQ(model.current.store.nodes.at(id).z, 3000);
}

TEST_F(ColumnSolidTest, NoJointZoneUnderShallowBeamsOrOnShortColumns) {
  struct Case {
    int beamDepth;
    float top;
    std::set<float> heights;
  };
  const Case cases[] = {
      {100, 3000, {0, 300, 600, 900, 1200, 1500, 1800, 2100, 2400, 2700, 3000}},  // a beam 100 deep
      {600, 650, {0, 325, 650}},                                                  // shorter than 600 + 100
      {600, 100, {0, 100}},  // a stretch under half the element size still gets one step
  };
  for (const Case& c : cases) {
    model.current.store.nodes.at(1000001).z = c.top;
    model.current.store.solidNodeIndex.Clear();
    model.current.store.nodes.erase(model.current.store.nodes.upper_bound(1000002), model.current.store.nodes.end());
    beam.section = model.AddSection(2, kShapeRect, {300, c.beamDepth, 0, 0});
    column.SplitForSolid(members);
    ASSERT_TRUE(column.solid);
    EXPECT_EQ(StationHeights(), c.heights) << c.beamDepth << " " << c.top;
    EXPECT_FLOAT_EQ(column.solid->bodyStart.z, c.top);
  }
}

TEST_F(ColumnSolidTest, AFailedSectionLeavesNoStaleRecord) {
  column.SplitForSolid(members);
  ASSERT_TRUE(column.solid);
  column.numberOnFloor = 2;  // no such host column
  column.SplitForSolid(members);
  EXPECT_FALSE(column.solid);
  column.numberOnFloor = 1;
  for (const wchar_t* size : {L"0", L"abc", L"-300", L""}) {
    column.SplitForSolid(members);
    ASSERT_TRUE(column.solid);
    model.SetElementSize(size);
    const std::size_t errors = model.log.ErrorCount();
    column.SplitForSolid(members);
    EXPECT_FALSE(column.solid) << size;
    EXPECT_GT(model.log.ErrorCount(), errors) << size;
    model.SetElementSize(L"300");
  }
}

// Solid node ids are counted per floor in a table of 500 floors: a member beyond it is reported
// and gets no nodes, rather than counting outside the table.
TEST_F(ColumnSolidTest, AMemberBeyondTheFloorTableGetsNoSolidNodes) {
  const std::size_t nodes = model.current.store.nodes.size();
  for (int32_t floor : {500, -1}) {
    column.floor = floor;
    const std::size_t errors = model.log.ErrorCount();
    SolidNodeMaker maker(model.current.store, column);
    EXPECT_EQ(maker.At({0, 0, 1500}), 0) << floor;
    EXPECT_TRUE(maker.Failed()) << floor;
    EXPECT_GT(model.log.ErrorCount(), errors) << floor;
  }
  EXPECT_EQ(model.current.store.nodes.size(), nodes);
}

TEST_F(ColumnSolidTest, SectionSidesAreDividedIntoAtLeastTwoParts) {
  for (int width : {600, 400}) {
    column.section = model.AddSection(1, kShapeRect, {width, width, 0, 0});
    SolidSectionMesh mesh;
    ASSERT_EQ(column.MeshSolid(mesh, members), 1);
    EXPECT_EQ(mesh.outlineSides.size(), 4u);
    for (const auto& side : mesh.outlineSides) EXPECT_EQ(side.size(), 3u);
    EXPECT_EQ(mesh.startNodes.size(), 9u);
    EXPECT_EQ(mesh.startElements, mesh.endElements);
    // Every outline number names a section node at the section's edge.
    for (const auto& side : mesh.outlineSides)
      for (int32_t number : side) {
        const Point3f& p = mesh.startNodes[number - 1];
        EXPECT_FLOAT_EQ(std::max(std::fabs(p.x), std::fabs(p.y)), width / 2.0f);
      }
  }
}

TEST_F(ColumnSolidTest, ASectionBeyondTheMesherLimitsIsReported) {
  column.SplitForSolid(members);
  ASSERT_TRUE(column.solid);
  // 30 m square with size 300: 100 parts per side, 10,000 quadrilaterals.
  column.section = model.AddSection(1, kShapeRect, {30000, 30000, 0, 0});
  const std::size_t errors = model.log.ErrorCount();
  column.SplitForSolid(members);
  EXPECT_FALSE(column.solid);
  EXPECT_EQ(model.log.ErrorCount(), errors + 1);
  // The same for a circle.
  column.section = model.AddSection(1, kShapeCircle, {30000, 0, 0, 0});
  column.SplitForSolid(members);
  EXPECT_FALSE(column.solid);
  EXPECT_EQ(model.log.ErrorCount(), errors + 2);
}

TEST_F(ColumnSolidTest, AnOtherShapeIsMeshedWithAWarning) {
  column.section = model.AddSection(1, kShapeCross, {600, 600, 200, 200});
  const std::size_t records = model.log.records.size();
  SolidSectionMesh mesh;
  ASSERT_EQ(column.MeshSolid(mesh, members), 1);
  ASSERT_EQ(model.log.records.size(), records + 1);
  EXPECT_EQ(model.log.records.back().level, KVQLogNS::WARN);
  EXPECT_EQ(mesh.outlineSides.size(), 12u);
  for (const auto& element : mesh.startElements) EXPECT_EQ(element[3], 0);  // triangles
  column.SplitForSolid(members);
  ASSERT_TRUE(column.solid);
  EXPECT_EQ(MeshFaceNodeCount(*column.solid, 1), 3);
}

TEST_F(ColumnSolidTest, ACircularColumnMergesRepeatedPointsAndClosesItsOutline) {
  column.section = model.AddSection(1, kShapeCircle, {600, 0, 0, 0});
  SolidSectionMesh mesh;
  ASSERT_EQ(column.MeshSolid(mesh, members), 1);
  // Radius 300, size 300: a centre and 8 ring points; 8 outline sides, the last closing.
  EXPECT_EQ(mesh.startNodes.size(), 9u);
  ASSERT_EQ(mesh.outlineSides.size(), 8u);
  EXPECT_EQ(mesh.outlineSides.back()[1], mesh.outlineSides.front()[0]);
  EXPECT_EQ(mesh.startElements.size(), 8u);
  EXPECT_EQ(mesh.startElements[0][3], 0);
  column.SplitForSolid(members);
  ASSERT_TRUE(column.solid);
  EXPECT_EQ(column.solid->bricks[0][6], 0);  // six-node bricks
  EXPECT_EQ(MeshFaceNodeCount(*column.solid, 1), 3);
}

TEST_F(ColumnSolidTest, NodeLoadsAndColumnLoadsMoveToTheTopFace) {
  column.SplitForSolid(members);
  ASSERT_TRUE(column.solid);
  CPDataSS& store = model.Store();
  CPJD& top = store.nodes.at(1000001);
  top.masterCode = -2;
  CPLoadJD& dead = store.loads.nodalLoads[1];
  dead.id = 1;
  dead.components[2] = -90;
  CPLoadJD& special = store.loads.nodalLoads[2];
  special.id = 2;
  special.components[0] = 9;
  top.loads = {{1, &dead}, {8, &special}};
  CPLoadLn* axial = model.AddLineLoad(1, kConcentratedForce, 1, {{{0, 45}}});
  column.lineLoads = {{2, axial}};
  column.DistributeLoadsToSolid();
  EXPECT_TRUE(top.loads.empty());
  EXPECT_EQ(column.lineLoads.size(), 1u);
  std::set<int32_t> face;
  CollectFaceNodesOfKey(*column.solid, kSolidStartFace, face);
  ASSERT_EQ(face.size(), 9u);
  for (int32_t id : face) {
    const CPJD& node = store.nodes.at(id);
    EXPECT_EQ(node.masterCode, 1);
    ASSERT_EQ(node.loads.size(), 3u);
    EXPECT_EQ(node.loads[0].loadCase, -1);
    EXPECT_FLOAT_EQ(node.loads[0].load->components[2], -10);
    EXPECT_EQ(node.loads[1].loadCase, -8);
    EXPECT_FLOAT_EQ(node.loads[1].load->components[0], 9);  // cases 8 and 9 are not divided
    EXPECT_EQ(node.loads[2].loadCase, -2);
    EXPECT_FLOAT_EQ(node.loads[2].load->components[2], -5);
  }
}

}  // namespace
