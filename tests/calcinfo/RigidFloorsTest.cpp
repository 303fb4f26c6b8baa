// Rigid floors and mass centres: the master of a rigid slab group at the weighted centre of its
// slaves, one master per tower, the mass centre of every storey and mass group, and the group each
// mass-bearing node joins.
#include "CalcInfoFixture.h"

#include "building/ModelRelationData.h"
#include "tower/Tower.h"

using namespace calcinfotest;

namespace {

// One storey of 3000 mm on floor 1, its tower floors 3000 mm high.
kvqhost::BuildingModel OneStorey() {
  kvqhost::BuildingModel model;
  model.standardFloors.resize(1);
  model.standardFloors[0].hostId = 10;
  model.standardFloors[0].height = 3000;
  model.naturalFloors = {{1, 3000, 0.0}};
  return model;
}

class RigidFloorTest : public CalcInfoTest {
 public:
  RigidFloorTest() {
    Install(OneStorey());
    Get()->ReadModel();
    Store().floorCount = 1;
  }
  // The four corners of a 6000 mm square at x0 on floor 1 (3000 mm up) with the given dead totals,
  // first node id first, bounding a slab of a kind and group.
  CPSB& Square(int32_t first, float x0, int32_t tower, std::array<float, 4> dead, int32_t kind, int32_t group) {
    const float xy[4][2] = {{0, 0}, {6000, 0}, {0, 6000}, {6000, 6000}};
    for (int k = 0; k < 4; ++k) {
      CPJD& node = AddNode(first + k, x0 + xy[k][0], xy[k][1], 3000);
      node.tower = tower;
      node.deadTotal = dead[static_cast<std::size_t>(k)];
    }
    const int32_t line = first + 100;
    AddLine(line, first, first + 1);
    AddLine(line + 1, first + 1, first + 3);
    AddLine(line + 2, first + 3, first + 2);
    AddLine(line + 3, first + 2, first);
    CPSB& slab = AddSlab(first + 200, kind, group, {line, line + 1, line + 2, line + 3});
    slab.tower = tower;
    return slab;
  }
  void Tower(int32_t tower) {
    GetTowerData()->m_vFlrTow.resize(1);
    StructureTowerInfo::STow& record = GetTowerData()->m_vFlrTow[0][tower];
    record.nFlr = 1;
    record.nTow = tower;
    record.nTowH = 3000;
  }
  const CPJD& Node(int32_t id) {
    const CPJD* node = Store().FindNode(id);
    EXPECT_NE(node, nullptr) << id;
    static const CPJD none;
    return node ? *node : none;
  }
};

TEST_F(RigidFloorTest, ARigidSlabGroupGetsItsMasterAtTheWeightedCentreOfItsSlaves) {
  Square(1000001, 0, 1, {10, 20, 30, 40}, 1, 1);
  // A second slab of the group over two of the corners and a new node shares the master.
  AddNode(1000005, 3000, -3000, 3000).deadTotal = 0;
  AddLine(1000111, 1000001, 1000005);
  AddLine(1000112, 1000005, 1000002);
  AddSlab(1000301, 1, 1, {1000101, 1000111, 1000112});
  // A slab of kind 3 makes no master.
  AddSlab(1000302, 3, 2, {1000101});
  pipeline.SetRigidFloors();

  // The largest node id of the floor (1000005) + the group.
  const CPJD& master = Node(1000006);
  EXPECT_EQ(master.rigidFloor, -1);
  EXPECT_EQ(master.floor, 1);
  EXPECT_EQ(master.tower, 1);
  EXPECT_EQ(master.masterCode, 0);  // written as T=3
  // Σw·x / Σw: (20 · 6000 + 40 · 6000) / 100 and (30 · 6000 + 40 · 6000) / 100.
  EXPECT_FLOAT_EQ(master.x, 3600.0f);
  EXPECT_FLOAT_EQ(master.y, 4200.0f);
  EXPECT_FLOAT_EQ(master.z, 3000.0f);
  EXPECT_FLOAT_EQ(master.deadTotal, 100.0f);
  for (const int32_t slave : {1000001, 1000002, 1000003, 1000004, 1000005})
    EXPECT_EQ(Node(slave).rigidFloor, 1000006) << slave;
  // The master forms a mass group of its own (the storey has no elevation here); no slab of kind 3
  // makes a master.
  EXPECT_EQ(Node(1000007).masterCode, -1);
  int masters = 0;
  for (const auto& [id, node] : Store().nodes) masters += node.rigidFloor < 0 ? 1 : 0;
  EXPECT_EQ(masters, 1);
}

TEST_F(RigidFloorTest, ATwoTowerFloorGetsTwoMastersAndTwoStoreyMassCentres) {
  Square(1000001, 0, 1, {10, 20, 30, 40}, 1, 1);
  Square(1000005, 20000, 2, {5, 5, 5, 5}, 1, 2);
  Tower(1);
  Tower(2);
  // Every corner carries mass; one more node of tower 1 lies 60 mm above the storey's top.
  for (auto& [id, node] : Store().nodes) node.masterCode = 1;
  CPJD& high = AddNode(1000050, 100, 100, 3060);
  high.deadTotal = 1;
  high.masterCode = 1;
  pipeline.SetRigidFloors();

  // Masters: the largest id (1000050) + the group.
  EXPECT_EQ(Node(1000051).rigidFloor, -1);
  EXPECT_EQ(Node(1000051).tower, 1);
  EXPECT_EQ(Node(1000052).rigidFloor, -2);
  EXPECT_EQ(Node(1000052).tower, 2);
  EXPECT_FLOAT_EQ(Node(1000052).x, 23000.0f);

  // Storey mass centres, numbered on after the masters, over the nodes that carry mass.
  const CPJD& storey1 = Node(1000053);
  const CPJD& storey2 = Node(1000054);
  EXPECT_EQ(storey1.masterCode, -2);
  EXPECT_EQ(storey2.masterCode, -2);
  EXPECT_EQ(storey2.tower, 2);
  // (20 · 6000 + 40 · 6000 + 1 · 100) / 101.
  EXPECT_FLOAT_EQ(storey1.x, 360100.0f / 101.0f);
  EXPECT_FLOAT_EQ(storey1.deadTotal, 101.0f);
  EXPECT_FLOAT_EQ(storey2.x, 23000.0f);

  // One mass group per master at the storey's top (3000 mm); its slaves belong to it.
  EXPECT_EQ(Node(1000055).masterCode, -1);
  EXPECT_FLOAT_EQ(Node(1000055).x, 3600.0f);
  EXPECT_FLOAT_EQ(Node(1000055).deadTotal, 100.0f);
  EXPECT_EQ(Node(1000056).masterCode, -1);
  for (const int32_t slave : {1000001, 1000002, 1000003, 1000004}) EXPECT_EQ(Node(slave).masterCode, 1000055);
  for (const int32_t slave : {1000005, 1000006, 1000007, 1000008}) EXPECT_EQ(Node(slave).masterCode, 1000056);
  // More than 50 mm off its storey: in no group.
  EXPECT_EQ(Node(1000050).masterCode, -9999);
  EXPECT_EQ(Store().FindNode(1000057), nullptr);
}

}  // namespace
