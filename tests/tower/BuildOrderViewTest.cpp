// The construction-order view and the member panel: members' own steps on one layer and the
// floor's step on the others, a step typed in the panel given to picked members, 0 taking it back,
// and kinds whose switch is off left alone.
#include "TowerDataFixture.h"
#include "building/Parameters.h"
#include "host/DrawingDatabase.h"
#include "services/ModuleInterface.h"
#include "tower/BuildOrderView.h"

using StructureTowerInfo::CPTowPre;
using towertest::MemberEntity;
using towertest::PlanFloor;
using towertest::TextsOn;

namespace {

constexpr int kBeam1 = 12000001;
constexpr int kBeam2 = 12000002;
constexpr int kColumn1 = 14000001;

// One floor: two beams and a column.
PlanFloor OrderViewFloor() {
  PlanFloor floor;
  const int a = floor.AddJoint(0, 0), b = floor.AddJoint(6000, 0), c = floor.AddJoint(0, 6000);
  floor.beams = {{a, b}, {a, c}};
  floor.columns = {a};
  return floor;
}


class BuildOrderView : public ::testing::Test {
 protected:
  BuildOrderView() : building_({OrderViewFloor()}) {
    CPTowPre data;
    towertest::PutTower(data, 1, 1, towertest::Rectangle(-100, -100, 6100, 6100));
    data.m_mapSGCX[{kvq::services::NaturalFloorId(1), kBeam1}] = 5;
    data.SaveTowerData();
    kvqSetPvelTable(602, std::vector<std::int32_t>{1, 3});
    CPModuleInterface::SetCurFloorFunc([] { return 1; });
    CurrentDrawing().Reset();
    EnterBuildOrderView();
  }
  static const std::map<CPTowPre::FloorKey, std::int32_t>& Steps() { return GetTowerData()->m_mapSGCX; }
  towertest::OpenBuilding building_;
};

TEST_F(BuildOrderView, OwnStepsAndTheFloorsStepStandOnTheirLayers) {
  EXPECT_EQ(TextsOn(L"VORN_BUILDORDERUDEF"), (std::vector<std::wstring>{L"5"}));
  // The column first, then the beam without a step of its own.
  EXPECT_EQ(TextsOn(L"VORN_BUILDORDER"), (std::vector<std::wstring>{L"3", L"3"}));
  EXPECT_TRUE(CPModuleInterface::IsMode(kModeBuildOrder));
  EXPECT_TRUE(CPModuleInterface::IsHookFunc(RedrawBuildOrderView));
}

TEST_F(BuildOrderView, AStepOfZeroGivesTheMemberTheFloorsStepAgain) {
  towertest::Answer((L"panel 1038 text:1107=0\npick " + std::to_wstring(MemberEntity(12, kBeam1)) + L"\npick end\n").c_str());
  OnCmdTOWER_SETSGCXGJ();
  EXPECT_TRUE(Steps().empty());
  EXPECT_TRUE(TextsOn(L"VORN_BUILDORDERUDEF").empty());
  EXPECT_EQ(TextsOn(L"VORN_BUILDORDER"), (std::vector<std::wstring>{L"3", L"3", L"3"}));
}

TEST_F(BuildOrderView, ATypedStepGoesToPickedMembersOfTheKindsSwitchedOn) {
  const std::wstring beam2 = std::to_wstring(MemberEntity(12, kBeam2));
  const std::wstring column = std::to_wstring(MemberEntity(11, kColumn1));
  // Columns switched off: the column keeps the floor's step; a negative step changes nothing.
  towertest::Answer((L"panel 1038 text:1107=7 check:1033=0\npick " + beam2 + L" " + column +
                     L"\npanel 1038 text:1107=-2 check:1033=1\npick " + column + L"\npick end\n")
                        .c_str());
  OnCmdTOWER_SETSGCXGJ();
  const std::int32_t floorId = kvq::services::NaturalFloorId(1);
  EXPECT_EQ(Steps(), (std::map<CPTowPre::FloorKey, std::int32_t>{{{floorId, kBeam1}, 5}, {{floorId, kBeam2}, 7}}));
  EXPECT_EQ(TextsOn(L"VORN_BUILDORDERUDEF"), (std::vector<std::wstring>{L"5", L"7"}));
  EXPECT_EQ(TextsOn(L"VORN_BUILDORDER"), (std::vector<std::wstring>{L"3"}));
}

}  // namespace
