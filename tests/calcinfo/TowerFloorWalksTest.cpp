// The walks over the links between tower floors.
#include "generation/calcinfo/TowerFloorWalks.h"
#include "tower/Tower.h"

#include <gtest/gtest.h>

namespace {

class TowerWalkTest : public ::testing::Test {
 protected:
  // Tower floor (floor, tower), of storey height 3000 until a test sets another.
  StructureTowerInfo::STow& TowerFloor(int floor, int tower) {
    auto& floors = GetTowerData()->m_vFlrTow;
    if (floors.size() < static_cast<std::size_t>(floor)) floors.resize(floor);
    StructureTowerInfo::STow& record = floors[floor - 1][tower];
    record.nFlr = floor;
    record.nTow = tower;
    if (record.nTowH == 0) record.nTowH = 3000;
    return record;
  }
  void Link(int lowerFloor, int lowerTower, int upperFloor, int upperTower) {
    TowerFloor(lowerFloor, lowerTower).vUpTow.push_back({upperFloor, upperTower});
    TowerFloor(upperFloor, upperTower).vDownTow.push_back({lowerFloor, lowerTower});
  }
};

TEST_F(TowerWalkTest, LinkedFloorsAreListedDepthFirstWithTheirHeights) {
  Link(1, 1, 2, 1);
  Link(2, 1, 3, 1);
  Link(2, 1, 3, 2);
  TowerFloor(1, 1).nTowH = 4500;
  TowerFloor(2, 1).nTowH = 3300;
  TowerFloor(3, 2).nTowH = 2800;
  float height = 0;
  TowerFloorList list;
  CollectLinkedTowerFloors(1, 1, height, list, 1);
  EXPECT_EQ(list, (TowerFloorList{{2, 1}, {3, 1}, {3, 2}}));
  EXPECT_EQ(height, 4500.0f + 3300.0f + 3000.0f + 2800.0f);

  height = 0;
  list.clear();
  CollectLinkedTowerFloors(3, 2, height, list, 0);
  EXPECT_EQ(list, (TowerFloorList{{2, 1}, {1, 1}}));
  EXPECT_EQ(height, 2800.0f + 3300.0f + 4500.0f);

  height = 100;  // a floor without links downwards adds only its own height
  list = {{9, 9}};
  CollectLinkedTowerFloors(1, 1, height, list, 0);
  EXPECT_EQ(list, (TowerFloorList{{9, 9}}));
  EXPECT_EQ(height, 4600.0f);
}

TEST_F(TowerWalkTest, ACycleInTheTowerDataEndsTheWalks) {
  Link(1, 1, 2, 1);
  Link(2, 1, 1, 1);  // corrupt data: floor 2 links back up to floor 1
  float height = 0;
  TowerFloorList list;
  CollectLinkedTowerFloors(1, 1, height, list, 1);
  EXPECT_EQ(list, (TowerFloorList{{2, 1}}));
  EXPECT_EQ(height, 6000.0f);
  list.clear();
  CollectTowerBranches(StructureTowerInfo::GetSTow(1, 1), list);
  EXPECT_TRUE(list.empty());
}

TEST_F(TowerWalkTest, ASplitReplacesTheTowerByItsBranchesAndAMergeStopsTheClimb) {
  // Tower 1 rises to floor 3 and carries towers 2 and 3 on floor 4; tower 2 splits again on floor
  // 5 into towers 4 and 5 (its own entry goes); floor 5 tower 6 sits on towers 3 and 7 of floor 4,
  // so the climb of tower 3 stops below it. Entries of other towers stay.
  Link(1, 1, 2, 1);
  Link(2, 1, 3, 1);
  Link(3, 1, 4, 2);
  Link(3, 1, 4, 3);
  Link(4, 2, 5, 4);
  Link(4, 2, 5, 5);
  Link(4, 3, 5, 6);
  Link(4, 7, 5, 6);
  TowerFloorList list = {{1, 1}, {2, 1}, {3, 1}, {3, 8}};
  CollectTowerBranches(StructureTowerInfo::GetSTow(1, 1), list);
  EXPECT_EQ(list, (TowerFloorList{{3, 8}, {5, 4}, {5, 5}, {4, 3}}));
}

TEST_F(TowerWalkTest, AMergingBranchIsListedButEndsTheSplit) {
  Link(1, 1, 2, 2);
  Link(1, 1, 2, 3);
  Link(1, 5, 2, 2);  // the first branch sits on two tower floors
  TowerFloorList list = {{1, 1}};
  CollectTowerBranches(StructureTowerInfo::GetSTow(1, 1), list);
  EXPECT_EQ(list, (TowerFloorList{{2, 2}}));
}

}  // namespace
