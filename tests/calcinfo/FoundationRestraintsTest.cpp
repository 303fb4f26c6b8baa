// Foundation restraints: springs of a meshed foundation slab by face area, of a generated foundation
// beam by element length, the horizontal treatment the design key chooses, and the mesh points of
// basement walls made nodes.
#include "CalcInfoFixture.h"

#include "model/PlateMesh.h"
#include "model/Wall.h"

#include <memory>

using namespace calcinfotest;

namespace {

constexpr int32_t kSlabId = 1000500;
constexpr std::size_t kUXFlag = 2, kUYFlag = 3;

class FoundationRestraintTest : public CalcInfoTest {
 public:
  FoundationRestraintTest() { Store().floorCount = 2; }

  // A flat 2000 × 1000 slab on floor 1 at z = 0 with corners 1000001 … 1000004, meshed as two
  // 1 m² squares; the two middle mesh points are no nodes yet.
  CPSB& MeshedSlab(float stiffness) {
    AddNode(1000001, 0, 0, 0);
    AddNode(1000002, 2000, 0, 0);
    AddNode(1000003, 2000, 1000, 0);
    AddNode(1000004, 0, 1000, 0);
    AddLine(1000101, 1000001, 1000002);
    AddLine(1000102, 1000002, 1000003);
    AddLine(1000103, 1000003, 1000004);
    AddLine(1000104, 1000004, 1000001);
    CPSB& slab = AddSlab(kSlabId, 1, 0, {1000101, 1000102, 1000103, 1000104});
    slab.specialValue = stiffness;
    auto mesh = std::make_shared<CPSup>();
    const float xy[6][2] = {{0, 0}, {1000, 0}, {2000, 0}, {0, 1000}, {1000, 1000}, {2000, 1000}};
    const int32_t nodes[6] = {1000001, 0, 1000002, 1000004, 0, 1000003};
    for (int k = 0; k < 6; ++k) {
      kvq::model::MeshPoint point;
      point.nodeId = nodes[k];
      point.x = xy[k][0];
      point.y = xy[k][1];
      mesh->points.push_back(point);
    }
    for (const std::array<int16_t, 4>& corners : {std::array<int16_t, 4>{1, 2, 5, 4}, {2, 3, 6, 5}}) {
      kvq::model::MeshFace face;
      face.pointCount = 4;
      face.points = corners;
      mesh->faces.push_back(face);
    }
    slab.mesh = mesh;
    return slab;
  }
  // The node the step made for mesh point number (from 1) of the slab.
  int32_t MeshNode(int number) { return Store().slabs.Find(kSlabId)->mesh->points[number - 1].nodeId; }
  kvq::model::DofValues Springs(int32_t node) {
    const auto found = Store().nodeSprings.find(node);
    return found == Store().nodeSprings.end() ? kvq::model::DofValues{} : found->second;
  }
  kvq::model::NodeConstraint Restraint(int32_t node) {
    const auto found = Store().nodeConstraints.find(node);
    EXPECT_NE(found, Store().nodeConstraints.end()) << node;
    return found == Store().nodeConstraints.end() ? kvq::model::NodeConstraint{} : found->second;
  }
};

TEST_F(FoundationRestraintTest, SlabFacesShareTheirStiffnessAmongTheirNodesWithHorizontalSprings) {
  SetKeys({L"强制约束基础节点的面内平动=0"});
  MeshedSlab(20000.0f);
  // An engineer's support at one corner keeps its horizontal restraint.
  Store().nodeConstraints[1000001] = {0, 0, 1, 1, 1, 0, 0, 0};
  pipeline.RestrainFoundationNodes();

  // The middle points became nodes of floor 1 after the floor's largest number, at their plan
  // position on the slab's level.
  const int32_t bottomMiddle = MeshNode(2), topMiddle = MeshNode(5);
  EXPECT_EQ(bottomMiddle, 1000005);
  EXPECT_EQ(topMiddle, 1000006);
  const CPJD* made = Store().FindNode(topMiddle);
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->floor, 1);
  EXPECT_FLOAT_EQ(made->x, 1000.0f);
  EXPECT_FLOAT_EQ(made->y, 1000.0f);

  // 1 m² × 20000 over four nodes: 5000 a face, the middle nodes on both faces; 5% horizontally.
  for (const int32_t corner : {1000001, 1000002, 1000003, 1000004}) {
    EXPECT_EQ(Springs(corner), (kvq::model::DofValues{250, 250, 5000, 0, 0, 0})) << corner;
  }
  for (const int32_t middle : {bottomMiddle, topMiddle}) {
    EXPECT_EQ(Springs(middle), (kvq::model::DofValues{500, 500, 10000, 0, 0, 0})) << middle;
    EXPECT_EQ(Restraint(middle)[kUXFlag], 0);
  }
  EXPECT_EQ(Restraint(1000001), (kvq::model::NodeConstraint{0, 0, 1, 1, 1, 0, 0, 0}));
}

TEST_F(FoundationRestraintTest, ByDefaultSlabNodesAreHeldHorizontallyAndGetOnlyVerticalSprings) {
  MeshedSlab(20000.0f);
  pipeline.RestrainFoundationNodes();
  for (int number = 1; number <= 6; ++number) {
    const int32_t node = MeshNode(number);
    EXPECT_EQ(Restraint(node)[kUXFlag], 1) << number;
    EXPECT_EQ(Restraint(node)[kUYFlag], 1) << number;
    EXPECT_EQ(Springs(node)[0], 0.0) << number;
    EXPECT_EQ(Springs(node)[1], 0.0) << number;
  }
  EXPECT_EQ(Springs(1000003)[2], 5000.0);
}

TEST_F(FoundationRestraintTest, SlabsWithoutStiffnessOrMeshAreLeftAlone) {
  CPSB& slab = MeshedSlab(0.0005f);
  pipeline.RestrainFoundationNodes();
  EXPECT_TRUE(Store().nodeSprings.empty());
  EXPECT_TRUE(Store().nodeConstraints.empty());
  EXPECT_EQ(MeshNode(2), 0);

  slab.specialValue = 20000.0f;
  slab.mesh.reset();
  pipeline.RestrainFoundationNodes();
  EXPECT_TRUE(Store().nodeSprings.empty());
  EXPECT_TRUE(Store().nodeConstraints.empty());
}

TEST_F(FoundationRestraintTest, ANodeBetweenTwoBeamElementsGetsTheShareOfEach) {
  SetKeys({L"强制约束基础节点的面内平动=0"});
  AddNode(1000011, 0, 5000, 0);
  AddNode(1000012, 3000, 5000, 0);
  AddNode(1000013, 5000, 5000, 0);
  CPBE& beam = AddBeam(1000201, 1000011, 1000013);
  beam.numberOnFloor = -1;
  beam.extraValue = 1000.0f;  // per metre
  // Two elements of 3 m and 2 m.
  CPBeamEle second = *Store().beamElements.Find(1000201);
  Store().beamElements.Find(1000201)->nodeJ = 1000012;
  second.id = 1000202;
  second.nodeI = 1000012;
  Store().AddBeamEle(second);
  beam.segments = {Store().beamElements.Find(1000201), Store().beamElements.Find(1000202)};
  // An engineer's support at the far end already holds that node.
  Store().nodeConstraints[1000013] = {0, 0, 1, 1, 1, 1, 1, 1};
  // A host beam with a stiffness gets nothing.
  AddNode(1000014, 0, 8000, 0);
  AddNode(1000015, 3000, 8000, 0);
  AddBeam(1000203, 1000014, 1000015).extraValue = 1000.0f;
  // A generated beam without a stiffness is no foundation beam.
  AddNode(1000016, 0, 9000, 0);
  AddNode(1000017, 3000, 9000, 0);
  AddBeam(1000204, 1000016, 1000017).numberOnFloor = -2;

  pipeline.RestrainFoundationNodes();
  EXPECT_EQ(Springs(1000011), (kvq::model::DofValues{150, 150, 3000, 0, 0, 0}));
  EXPECT_EQ(Springs(1000012), (kvq::model::DofValues{250, 250, 5000, 0, 0, 0}));
  EXPECT_FALSE(Store().nodeSprings.contains(1000013));
  EXPECT_EQ(Restraint(1000013), (kvq::model::NodeConstraint{0, 0, 1, 1, 1, 1, 1, 1}));
  EXPECT_EQ(Restraint(1000012)[kUXFlag], 0);
  EXPECT_FALSE(Store().nodeSprings.contains(1000014));
  EXPECT_FALSE(Store().nodeConstraints.contains(1000014));
  EXPECT_FALSE(Store().nodeConstraints.contains(1000016));
}

TEST_F(FoundationRestraintTest, ASlabNodeTakesNoBeamShareAndAnUnusualKeyValueIsWrittenAsItStands) {
  SetKeys({L"强制约束基础节点的面内平动=2"});
  MeshedSlab(20000.0f);
  CPBE& beam = AddBeam(1000201, 1000001, 1000002);
  beam.numberOnFloor = -1;
  beam.extraValue = 1000.0f;
  pipeline.RestrainFoundationNodes();
  EXPECT_EQ(Springs(1000001), (kvq::model::DofValues{0, 0, 5000, 0, 0, 0}));
  EXPECT_EQ(Restraint(1000001)[kUXFlag], 2);
  EXPECT_EQ(Restraint(1000001)[kUYFlag], 2);
}

TEST_F(FoundationRestraintTest, BasementWallMeshPointsBecomeNodes) {
  AddNode(1000001, 0, 0, 0);
  AddNode(1000002, 3000, 0, 0);
  AddNode(1000003, 3000, 0, 3000);
  AddNode(1000004, 0, 0, 3000);
  CPWA wall;
  wall.id = 1000300;
  wall.floor = 1;
  wall.tower = 1;
  wall.corners = {1000001, 1000002, 1000003, 1000004};
  wall.basementKind = 1;
  auto mesh = std::make_shared<CPSup>();
  kvq::model::MeshPoint point;
  point.x = 1500.0f;
  point.y = 1500.0f;
  mesh->points.push_back(point);
  wall.mesh = mesh;
  Store().AddWall(wall);
  CPWA plain = wall;
  plain.id = 1000301;
  plain.basementKind = 0;
  plain.mesh = std::make_shared<CPSup>(*mesh);
  Store().AddWall(plain);

  pipeline.RestrainFoundationNodes();
  const int32_t made = Store().walls.Find(1000300)->mesh->points[0].nodeId;
  ASSERT_NE(made, 0);
  EXPECT_EQ(made / 1000000, 1);
  EXPECT_FLOAT_EQ(Store().nodes.at(made).x, 1500.0f);
  EXPECT_FLOAT_EQ(Store().nodes.at(made).z, 1500.0f);
  EXPECT_EQ(Store().walls.Find(1000301)->mesh->points[0].nodeId, 0);
}

}  // namespace
