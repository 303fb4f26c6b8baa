// Floors picked to share one construction step: the table of step moves by hand (a chain, the
// marker turning a walk's increment, a floor reached along two paths, the lift back to 1), and the
// command stamping the order only when a step changed.
#include "TowerDataFixture.h"
#include "building/Parameters.h"
#include "host/DrawingDatabase.h"
#include "services/ModuleInterface.h"
#include "tower/BuildOrderRules.h"
#include "tower/TowerPropertyView.h"

using StructureTowerInfo::CPTowPre;

namespace {

// n natural floors on one standard floor, each above the one before unless given otherwise.
nlohmann::json StepsBuilding(int floors, const std::map<int, std::vector<int>>& below = {}) {
  nlohmann::json document = towertest::BuildingOf({towertest::OneBayFloor()}, std::vector<int>(static_cast<std::size_t>(floors), 1));
  for (const auto& [floor, list] : below) document["relations"]["floorsBelow"][std::to_string(floor)] = list;
  return document;
}

TEST(BuildOrderFloorPick, PickedFloorsShareTheirSmallestStepAndTheFloorsAboveFollow) {
  struct Case {
    const char* what;
    int floors;
    std::map<int, std::vector<int>> below;
    std::vector<int> steps;  // element 0 the count
    std::set<int> picked;
    std::vector<int> expected;
  } cases[] = {
      // Floor 4 between the picked floors keeps its step; those above 5 move down by 2.
      {"chain", 10, {}, {10, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, {3, 5}, {10, 1, 2, 3, 4, 3, 4, 5, 6, 7, 8}},
      // Floor 3 already holds the common step 2: from there the walk moves by +1.
      {"marker", 4, {}, {4, 2, 5, 2, 6}, {1, 2}, {4, 2, 2, 3, 7}},
      // 5 stands on 3 and 4, both on 2: moved once by the walk (-1), not twice.
      {"two paths", 5, {{3, {2}}, {4, {2}}, {5, {3, 4}}}, {5, 1, 2, 3, 3, 4}, {1, 2}, {5, 1, 1, 2, 2, 3}},
      // Floor 3 falls to -2: every step is lifted by 3.
      {"lift to 1", 3, {}, {3, 1, 5, 2}, {1, 2}, {3, 4, 4, 1}},
      // The floors below a picked floor keep their steps.
      {"below stays", 3, {}, {3, 1, 2, 4}, {3}, {3, 1, 2, 4}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    towertest::OpenBuilding building(StepsBuilding(c.floors, c.below));
    std::vector<int> steps = c.steps;
    EXPECT_EQ(kvq::tower::JoinFloorSteps(c.picked, steps), c.expected != c.steps);
    EXPECT_EQ(steps, c.expected);
  }
}

class BuildOrderFloorCommand : public ::testing::Test {
 protected:
  BuildOrderFloorCommand() : building_(StepsBuilding(3)) {
    CPTowPre data;
    for (int floor = 1; floor <= 3; ++floor) towertest::PutTower(data, floor, 1, towertest::Rectangle(0, 0, 4000, 4000));
    data.SaveTowerData();
    kvqSetPvelTable(602, std::vector<std::int32_t>{3, 1, 2, 3});
  }
  // The blocks of floors 2 and 3 in the command's first drawing (the view drawn once here first).
  static std::wstring PickFloors2And3() {
    CurrentDrawing().Reset();
    StructureTowerInfo::ShowTowerPropertyView(9);
    const auto drawn = static_cast<hoxEntityId>(CurrentDrawing().entities().size());
    return L"pick " + std::to_wstring(2 + drawn) + L" " + std::to_wstring(3 + drawn) + L"\n";
  }
  towertest::OpenBuilding building_;
};

TEST_F(BuildOrderFloorCommand, APickThatChangesStepsSavesThemAndStampsTheOrder) {
  towertest::Answer(PickFloors2And3().c_str());
  OnCmdTOWER_SETSGCX();
  EXPECT_EQ(kvqGetPvelIntTable(602), (std::vector<std::int32_t>{3, 1, 2, 2}));
  ASSERT_TRUE(kvqPvelReload());
  EXPECT_EQ(kvqGetPvelIntTable(602), (std::vector<std::int32_t>{3, 1, 2, 2}));
  EXPECT_EQ(GetTowerData()->IsSGCXStampCurrent(), 1);
}

TEST_F(BuildOrderFloorCommand, ACancelledPickNeitherChangesNorStamps) {
  towertest::Answer(L"pick end\n");
  OnCmdTOWER_SETSGCX();
  EXPECT_EQ(kvqGetPvelIntTable(602), (std::vector<std::int32_t>{3, 1, 2, 3}));
  EXPECT_EQ(GetTowerData()->IsSGCXStampCurrent(), 0);
  // The view is drawn again with the panel's own item.
  EXPECT_FALSE(CurrentDrawing().entities().empty());
}

// The floor step table: a cell's leading integer (0 without one) replaces the step; only a change
// stamps the order; Cancel changes nothing.
TEST_F(BuildOrderFloorCommand, TheStepTableStoresEditedStepsAndStampsOnlyAChange) {
  struct Case {
    const char* what;
    const wchar_t* script;
    std::vector<std::int32_t> steps;
    int stamped;
  } cases[] = {
      {"unchanged", L"dialog 1012 ok\n", {3, 1, 2, 3}, 0},
      {"cancel", L"dialog 1012 cell:1021:2:1=9 cancel\n", {3, 1, 2, 3}, 0},
      {"edited", L"dialog 1012 cell:1021:2:1=5 cell:1021:1:1=4abc cell:1021:3:1=x ok\n", {3, 4, 5, 0}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    kvqSetPvelTable(602, std::vector<std::int32_t>{3, 1, 2, 3});
    GetTowerData()->SetSGCXStamp(0);
    towertest::Answer(c.script);
    OnCmdTOWER_SETSGCXLIST();
    EXPECT_EQ(kvqGetPvelIntTable(602), c.steps);
    EXPECT_EQ(GetTowerData()->IsSGCXStampCurrent(), c.stamped);
  }
}

}  // namespace
