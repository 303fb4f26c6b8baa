// Joints to towers: overlapping enclosures give the lower number, braces carry a tower out in one
// pass, and only joints that carry members count as left outside.
#include "TowerDataFixture.h"

using StructureTowerInfo::CPTowPre;
using towertest::OpenBuilding;
using towertest::PlanFloor;
using towertest::PutTower;
using towertest::Rectangle;

namespace {

// Host joint numbers of the fixture's standard floor 1: 10000001, 10000002, ...
constexpr std::int32_t kJoint1 = 10000001;

std::int32_t TowerAt(const CPTowPre& data, int floor, int joint) {
  const auto& joints = data.m_vFlrJDTow.at(static_cast<std::size_t>(floor) - 1);
  auto found = joints.find(kJoint1 + joint - 1);
  return found == joints.end() ? -1 : found->second;
}

TEST(TowerAssignment, OverlapsGoToTheLowerTowerAndBracesCarryTowersOutInOnePass) {
  PlanFloor floor;
  floor.AddJoint(1000, 1000);   // 1: in tower 1 only
  floor.AddJoint(4000, 1000);   // 2: in both
  floor.AddJoint(7000, 1000);   // 3: in tower 2 only
  floor.AddJoint(12000, 1000);  // 4: outside, braced to 3
  floor.AddJoint(14000, 1000);  // 5: outside, braced to 4 before 4 had a tower
  floor.AddJoint(16000, 1000);  // 6: outside, brace from it to 3
  floor.columns = {1, 2, 3};
  floor.braces = {{4, 5}, {3, 4}, {6, 3}};
  OpenBuilding building({floor});
  CPTowPre data;
  PutTower(data, 1, 2, Rectangle(3000, 0, 8000, 2000));
  PutTower(data, 1, 1, Rectangle(0, 0, 5000, 2000));
  EXPECT_FALSE(kvq::tower::AssignFloorNodesToTowers(data, 1));  // no joint map for the floor yet
  data.m_vFlrJDTow.assign(1, {});
  const bool stray = kvq::tower::AssignFloorNodesToTowers(data, 1);
  EXPECT_EQ(TowerAt(data, 1, 1), 1);
  EXPECT_EQ(TowerAt(data, 1, 2), 1);
  EXPECT_EQ(TowerAt(data, 1, 3), 2);
  EXPECT_EQ(TowerAt(data, 1, 4), 2);
  EXPECT_EQ(TowerAt(data, 1, 5), -1);  // its brace came first
  EXPECT_EQ(TowerAt(data, 1, 6), 2);
  EXPECT_TRUE(stray);  // joint 5 carries a brace
}

TEST(TowerAssignment, OnlyJointsCarryingMembersCountAsLeftOutside) {
  // A bay inside tower 1, and outside it a joint with: nothing; a column; a beam to the bay.
  const struct {
    const char* outside;
    bool stray;
  } cases[] = {{"free", false}, {"column", true}, {"beam", true}};
  for (const auto& c : cases) {
    PlanFloor floor;
    towertest::AddBay(floor, 0, 0, 6000, 6000);
    const int joint = floor.AddJoint(20000, 0);
    if (std::string(c.outside) == "column") floor.columns = {joint};
    if (std::string(c.outside) == "beam") floor.beams.emplace_back(2, joint);
    OpenBuilding building({floor}, {1, 1});
    CPTowPre data;
    PutTower(data, 1, 1, Rectangle(-100, -100, 6100, 6100));
    PutTower(data, 2, 1, Rectangle(-100, -100, 6100, 6100));
    data.m_vFlrTow.resize(3);  // a stale third floor entry
    data.m_vFlrJDTow.resize(5);
    EXPECT_EQ(kvq::tower::AssignNodesToTowers(data), c.stray ? 1 : 0) << c.outside;
    EXPECT_EQ(data.m_vFlrJDTow.size(), 2u);
    EXPECT_EQ(data.m_vFlrJDTow[1].size(), 4u) << c.outside;
  }
}

}  // namespace
