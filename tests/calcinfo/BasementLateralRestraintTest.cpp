// Lateral restraint of the basement: full restraint of the lowest basement floors, and springs per
// tower floor that grow with the depth below the ground and are shared by gravity weight.
#include "CalcInfoFixture.h"

#include "building/ModelRelationData.h"
#include "tower/Tower.h"

using namespace calcinfotest;

namespace {

constexpr int kRestraintForm = 1016;
constexpr int kSoilM = 1001;

// Three storeys of 3000 mm at 0, 3 and 6 m; one tower per floor, each linked to the one above.
kvqhost::BuildingModel ThreeStoreys() {
  kvqhost::BuildingModel model;
  model.standardFloors.resize(1);
  model.standardFloors[0].hostId = 10;
  model.standardFloors[0].height = 3000;
  model.naturalFloors = {{1, 3000, 0.0}, {1, 3000, 3.0}, {1, 3000, 6.0}};
  return model;
}

class LateralRestraintTest : public CalcInfoTest {
 public:
  LateralRestraintTest() {
    Install(ThreeStoreys());
    Get()->ReadModel();
    Store().floorCount = 3;
    GetTowerData()->m_vFlrTow.resize(3);
    for (int floor = 1; floor <= 3; ++floor) {
      StructureTowerInfo::STow& storey = GetTowerData()->m_vFlrTow[static_cast<std::size_t>(floor - 1)][1];
      storey.nFlr = floor;
      storey.nTow = 1;
      storey.nTowH = 3000;
      if (floor < 3) storey.vUpTow = {{floor + 1, 1}};
    }
    kvqSetPvel(kRestraintForm, 101601);
    kvqSetPvel(106, 2);
    kvqSetPvel(1003, 0);
  }
  CPJD& Node(int32_t id, float x, float y, float dead, int32_t mark) {
    CPJD& node = AddNode(id, x, y, 0);
    node.deadTotal = dead;
    node.floorLevelMark = mark;
    return node;
  }
  kvq::model::DofValues Springs(int32_t node) {
    const auto found = Store().nodeSprings.find(node);
    return found == Store().nodeSprings.end() ? kvq::model::DofValues{} : found->second;
  }
  // Floor 2: three nodes tied to a rigid-floor master (2000, 1000), spanning 4000 × 2000.
  void RigidFloorTwo() {
    CPJD& master = Node(2000010, 2000, 1000, 50, 0);
    master.rigidFloor = -1;
    for (const auto& [id, x, y] :
         {std::tuple{2000001, 0.0f, 0.0f}, {2000002, 4000.0f, 0.0f}, {2000003, 4000.0f, 2000.0f}})
      Node(id, x, y, 1000, 1).rigidFloor = 2000010;
  }
};

TEST_F(LateralRestraintTest, FullRestraintMakesTheFreeNodesOfTheLowestBasementFloorsSoilNodes) {
  struct Case {
    int basementFloors, unrestrained;
    float m;
    int lowestRestrained;  // 0: none
  };
  for (const Case& c : {Case{3, 0, -2.5f, 2}, Case{3, 2, -2.5f, 1}, Case{3, 0, -0.0005f, 0}}) {
    Fresh();
    Store().floorCount = 3;
    kvqSetPvel(106, c.basementFloors);
    kvqSetPvel(1003, c.unrestrained);
    kvqSetPvel(kSoilM, c.m);
    for (int floor = 1; floor <= 3; ++floor) Node(floor * 1000000 + 1, 0, 0, 0, 0).rigidFloor = -1;
    Node(1000002, 0, 0, 0, 0).rigidFloor = 0;  // not on a rigid floor
    Node(1000003, 0, 0, 0, 0).rigidFloor = -1;
    Store().nodes[1000003].kind = kSupportNode;
    CPJD& ground = Node(5, 0, 0, 0, 0);
    ground.floor = 0;
    ground.rigidFloor = -1;
    pipeline.SetBasementLateralRestraint();
    for (int floor = 1; floor <= 3; ++floor)
      EXPECT_EQ(Store().nodes[floor * 1000000 + 1].kind, floor <= c.lowestRestrained ? kBasementNode : kFreeNode)
          << c.unrestrained << " " << floor;
    EXPECT_EQ(Store().nodes[1000002].kind, kFreeNode);
    EXPECT_EQ(Store().nodes[1000003].kind, kSupportNode);
    EXPECT_EQ(Store().nodes[5].kind, kFreeNode);
  }
}

TEST_F(LateralRestraintTest, SpringsGrowWithDepthAndAreSharedByWeight) {
  kvqSetPvel(kSoilM, 10.0f);
  // Floor 1 spans 6000 × 4000 between two floor-level nodes that weigh 25 and 75 (dead plus live
  // mass); a node off the floor level and on no rigid floor takes no part, not even in the box.
  Node(1000001, 0, 0, 20, 1).liveMassTotal = 5;
  Node(1000002, 6000, 4000, 75, 1);
  Node(1000003, 9000, 9000, 500, 0);
  // Nodes of no floor or of no tower take no part.
  Node(7, 90000, 0, 10, 1).floor = 0;
  Node(1000009, 90000, 0, 10, 1).tower = 0;
  RigidFloorTwo();
  Node(3000001, 0, 0, 10, 1);
  pipeline.SetBasementLateralRestraint();

  // Floor 1 reaches up to the basement roof at 6 m: depth 6 - 1.5 = 4.5 m, K = 4.5 · 10 · 3000 =
  // 135000; kX = K · 4 m = 540000 and kY = K · 6 m = 810000, shared 1 : 3.
  EXPECT_EQ(Springs(1000001), (kvq::model::DofValues{135000, 202500, 0, 0, 0, 0}));
  EXPECT_EQ(Springs(1000002), (kvq::model::DofValues{405000, 607500, 0, 0, 0, 0}));
  EXPECT_FALSE(Store().nodeSprings.contains(1000003));
  // Floor 2: depth 1.5 m, K = 45000, box 4000 × 2000: the master takes the whole floor once, with
  // the torsional share (2000² · 90000 + 4000² · 180000) / 12 · 1e-6 = 270000.
  EXPECT_EQ(Springs(2000010), (kvq::model::DofValues{90000, 180000, 0, 0, 0, 270000}));
  for (const int32_t slave : {2000001, 2000002, 2000003}) EXPECT_FALSE(Store().nodeSprings.contains(slave));
  // Floor 3 lies above the basement.
  EXPECT_FALSE(Store().nodeSprings.contains(3000001));
  EXPECT_FALSE(Store().nodeSprings.contains(7));
  EXPECT_FALSE(Store().nodeSprings.contains(1000009));
}

TEST_F(LateralRestraintTest, TheGroundLevelCountsOnlyWithTheDesignKey) {
  kvqSetPvel(kSoilM, 10.0f);
  kvqSetPvel(1005, -0.5f);
  RigidFloorTwo();
  pipeline.SetBasementLateralRestraint();
  EXPECT_EQ(Springs(2000010)[0], 90000.0);  // key absent: the ground at the basement roof

  Store().nodeSprings.clear();
  SetKeys({L"地下室侧土约束计算考虑室外地坪标高=1"});
  pipeline.SetBasementLateralRestraint();
  // Contact height 2500 mm, depth (3 - 0.5) - 1.25 = 1.25 m, K = 31250, kX = K · 2 m.
  EXPECT_EQ(Springs(2000010)[0], 62500.0);
}

TEST_F(LateralRestraintTest, NothingHappensWithoutSpringsAtNodesOrWithoutWeight) {
  kvqSetPvel(kSoilM, 10.0f);
  RigidFloorTwo();
  Store().nodes[2000010].deadTotal = 0;
  pipeline.SetBasementLateralRestraint();
  EXPECT_TRUE(Store().nodeSprings.empty());

  Store().nodes[2000010].deadTotal = 50;
  kvqSetPvel(kRestraintForm, 101602);
  kvqSetPvel(kSoilM, -2.5f);
  pipeline.SetBasementLateralRestraint();
  EXPECT_TRUE(Store().nodeSprings.empty());
  EXPECT_EQ(Store().nodes[2000010].kind, kFreeNode);
}

}  // namespace
