// The tower plan view: TOWER_PLAN of a two-tower floor against its golden drawing, the joint maps
// grown before the view writes its tower-0 entries, and floors the tower data does not have.
#include "TowerDataFixture.h"
#include "core/HostRecord.h"
#include "core/Journal.h"
#include "host/DrawingDatabase.h"
#include "host/GraphicFunc.h"
#include "services/ModuleInterface.h"

#include <cstdlib>
#include <fstream>

using StructureTowerInfo::CPTowPre;
using towertest::OpenBuilding;
using towertest::PlanFloor;
using towertest::PutTower;
using towertest::Rectangle;

namespace {

PlanFloor TwoTowerFloor() {
  PlanFloor floor;
  towertest::AddBay(floor, 0, 0, 4000, 4000);
  towertest::AddBay(floor, 6000, 0, 10000, 4000);
  floor.AddJoint(20000, 0);  // in no tower
  return floor;
}

// Two towers on each of two floors, a shielding area and a split area on floor 1.
void StoreTwoTowers() {
  CPTowPre data;
  for (int floor = 1; floor <= 2; ++floor) {
    PutTower(data, floor, 1, Rectangle(-100, -100, 4100, 4100));
    PutTower(data, floor, 2, Rectangle(5900, -100, 10100, 4100));
  }
  data.m_vFlrJDTow.resize(2);
  for (int joint = 0; joint < 4; ++joint) {
    data.m_vFlrJDTow[0][10000001 + joint] = 1;
    data.m_vFlrJDTow[0][10000005 + joint] = 2;
  }
  data.m_mapShade[1] = {Rectangle(0, 5000, 10000, 6000)};
  data.m_mapSplitArea[{kvq::services::NaturalFloorId(1), 2}] = Rectangle(5800, -200, 10200, 4200);
  data.m_mapSplitArea[{kvq::services::NaturalFloorId(2), 1}] = Rectangle(0, 0, 1, 1);  // another floor's
  data.SaveTowerData();
}

std::filesystem::path TowerGolden(const char* file) {
  return std::filesystem::path(KVQ_FIXTURES_DIR) / "tower" / file;
}

TEST(TowerPlanView, ATwoTowerFloorDrawsItsEnclosuresNumbersJointsAndAreas) {
  OpenBuilding building({TwoTowerFloor()}, {1, 1});
  StoreTwoTowers();
  CPModuleInterface::SetCurFloorFunc([] { return 1; });
  CurrentDrawing().Reset();
  OnCmdTOWER_PLAN();
  const std::string got = CurrentDrawing().DumpJson();
  const auto golden = TowerGolden("plan-two-towers.json");
  // KVQ_UPDATE_GOLDEN=1 rewrites the golden file from this run (check the difference by hand).
  if (std::getenv("KVQ_UPDATE_GOLDEN")) std::ofstream(golden) << got;
  EXPECT_EQ(got, kvqtest::ReadBytes(golden));
  // The split area carries its key; the host's plan follows the view; the view redraws itself.
  const auto split = CurrentDrawing().EntitiesOnLayer(L"VORN_TOWERSPOLY");
  ASSERT_EQ(split.size(), 1u);
  hoxXDataDict xdata;
  ASSERT_TRUE(GraphicFunc::GetXDataDictAt(split[0], xdata));
  const hoxXDataArray* key = xdata.GetXDataset(L"VORN_TOWERSPOLY");
  ASSERT_NE(key, nullptr);
  EXPECT_EQ(key->at(0).I32(), kvq::services::NaturalFloorId(1));
  EXPECT_EQ(key->at(1).I32(), 2);
  const auto& calls = kvqhost::RecordedCalls();
  EXPECT_NE(std::find(calls.begin(), calls.end(), L"DrawPlanRaw 1"), calls.end());
  EXPECT_TRUE(CPModuleInterface::IsHookFunc(OnCmdTOWER_PLAN));
  // A joint without a tower shows 0, and now has an entry of tower 0.
  EXPECT_EQ(StructureTowerInfo::GetJDTower(1, 10000009), 0);
  EXPECT_EQ(GetTowerData()->m_vFlrJDTow[0].count(10000009), 1u);
}

TEST(TowerPlanView, TheJointMapsGrowToTheFloorsBeforeTheViewWritesIntoThem) {
  OpenBuilding building({TwoTowerFloor()}, {1, 1});
  CPTowPre data;
  PutTower(data, 1, 1, Rectangle(-100, -100, 4100, 4100));
  PutTower(data, 2, 1, Rectangle(-100, -100, 4100, 4100));
  data.m_vFlrJDTow.resize(1);  // as a short stored section leaves it
  data.m_vFlrJDTow[0][10000001] = 1;
  CurrentDrawing().Reset();
  kvq::tower::DrawTowerPlan(data, 2);
  ASSERT_EQ(data.m_vFlrJDTow.size(), 2u);
  EXPECT_EQ(data.m_vFlrJDTow[1].size(), 9u);
  EXPECT_EQ(data.m_vFlrJDTow[0].size(), 1u);
  EXPECT_EQ(CurrentDrawing().EntitiesOnLayer(L"VORN_TOWERINFO").size(), 4u + 2u + 9u);
  // Floors the tower data does not have draw nothing and write nothing.
  for (int floor : {0, 3}) {
    CurrentDrawing().Reset();
    kvq::tower::DrawTowerPlan(data, floor);
    EXPECT_TRUE(CurrentDrawing().entities().empty()) << floor;
    EXPECT_EQ(data.m_vFlrJDTow.size(), 2u);
  }
}

TEST(TowerPlanView, RedrawingAFloorWithoutAreasEmptiesTheirLayers) {
  OpenBuilding building({TwoTowerFloor()}, {1, 1});
  CPTowPre data;
  PutTower(data, 1, 1, Rectangle(-100, -100, 4100, 4100));
  data.m_mapShade[1] = {Rectangle(0, 5000, 10000, 6000)};
  data.m_mapSplitArea[{kvq::services::NaturalFloorId(1), 1}] = Rectangle(0, 5000, 10000, 6000);
  CurrentDrawing().Reset();
  kvq::tower::DrawTowerPlan(data, 1);
  EXPECT_EQ(CurrentDrawing().EntitiesOnLayer(L"VORN_TOWERSHADE").size(), 1u);
  data.m_mapShade.clear();
  data.m_mapSplitArea.clear();
  kvq::tower::DrawTowerPlan(data, 1);
  EXPECT_TRUE(CurrentDrawing().EntitiesOnLayer(L"VORN_TOWERSHADE").empty());
  EXPECT_TRUE(CurrentDrawing().EntitiesOnLayer(L"VORN_TOWERSPOLY").empty());
  EXPECT_EQ(CurrentDrawing().EntitiesOnLayer(L"VORN_TOWERINFO").size(), 4u + 2u + 9u);
}

}  // namespace
