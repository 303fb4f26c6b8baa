#include "FrameFixture.h"

#include "TempFolder.h"
#include "building/HostModel.h"
#include "building/ModelRelationData.h"

using kvq::frame::ThePluginEntry;

namespace {

void Select(int index) {
  kvqhost::FloorArgs args{index};
  EXPECT_EQ(kvqEntryPoint(kvqhost::kEventFloorSelected, &args), 0u);
}

TEST_F(FrameTest, SelectingAnEntryTakesTheNumberAfterDiAndRedrawsEveryTime) {
  int redraws = 0;
  CPModuleInterface::SetRedrawFunc([&] { ++redraws; });
  for (const wchar_t* text : {L"第3标准层", L"第12自然层", L"第2号塔", L"第7步", L"全部", L"第0层"})
    CommandFunc::FloorComboAddString(text);
  const std::pair<int, int> cases[] = {{0, 3}, {1, 12}, {2, 2}, {3, 7}, {3, 7}, {4, 0}, {5, 0}, {6, 0}, {-1, 0}};
  int expectedRedraws = 0;
  for (auto [index, floor] : cases) {
    ThePluginEntry().m_nCurFloor = 99;
    Select(index);
    EXPECT_EQ(CPModuleInterface::GetCurFloor(), floor) << "entry " << index;
    expectedRedraws += floor != 0;
    EXPECT_EQ(redraws, expectedRedraws) << "entry " << index;
  }
}

TEST_F(FrameTest, FillingByAnUnknownKindLeavesTheListEmptyAndSelectsNothing) {
  CommandFunc::FloorComboAddString(L"第1标准层");
  ThePluginEntry().m_nCurFloor = 5;
  CPModuleInterface::FillFloorCombo(3);
  EXPECT_TRUE(kvqhost::FloorComboItems().empty());
  EXPECT_EQ(CPModuleInterface::GetCurFloor(), 0);
}

TEST_F(FrameTest, FillingFromTextsSelectsTheFirstEntry) {
  std::vector<CString> towers{L"第2号塔", L"第5号塔"};
  CPModuleInterface::FillFloorComboList(towers);
  EXPECT_EQ(kvqhost::FloorComboItems(), (std::vector<std::wstring>{L"第2号塔", L"第5号塔"}));
  EXPECT_EQ(kvqhost::FloorComboCurSel(), 0);
  EXPECT_EQ(CPModuleInterface::GetCurFloor(), 2);
}

TEST_F(FrameTest, ARedrawThatRefillsTheFloorListDoesNotRecurseWithoutEnd) {
  int redraws = 0;
  CPModuleInterface::SetRedrawFunc([&] {
    ++redraws;
    std::vector<CString> steps{L"第4步", L"第6步"};
    CPModuleInterface::FillFloorComboList(steps);
  });
  CommandFunc::FloorComboAddString(L"第1步");
  Select(0);
  EXPECT_EQ(redraws, 1);
  EXPECT_EQ(CPModuleInterface::GetCurFloor(), 4);
  Select(1);  // a later selection redraws again
  EXPECT_EQ(redraws, 2);
}

TEST_F(FrameTest, ModeAndHooksWithoutAnythingInstalled) {
  CPModuleInterface::SetCurFloorFunc(nullptr);
  EXPECT_EQ(CPModuleInterface::GetCurFloor(), 0);
  CPModuleInterface::Redraw();
  CPModuleInterface::SetMode(kModeWind);
  EXPECT_TRUE(CPModuleInterface::IsMode(L"VORN_WIND"));
  EXPECT_FALSE(CPModuleInterface::IsMode(L"vorn_wind"));
  ThePluginEntry().UnregisterCommands();
  ThePluginEntry().RegisterCommands();  // rebinds the floor hook
  ThePluginEntry().m_nCurFloor = 3;
  EXPECT_EQ(CPModuleInterface::GetCurFloor(), 3);
}

}  // namespace

namespace {

// A model of three standard floors, natural floors standing on standard floors 1, 3 and 3.
class FloorsOfTheModelTest : public FrameTest {
 protected:
  void SetUp() override {
    FrameTest::SetUp();
    kvqhost::BuildingModel model;
    model.projectName = L"floors";
    model.standardFloors.resize(3);
    for (int standard : {1, 3, 3}) model.naturalFloors.push_back(kvqhost::NaturalFloor{standard, 3000});
    kvqhost::InstallBuildingModel(std::move(model), folder.path());
    Get()->ReadModel();
  }
  void TearDown() override {
    std::string error;
    kvqhost::CloseBuildingModel(error);
  }
  kvqtest::TempFolder folder;
};

TEST_F(FloorsOfTheModelTest, StandardFloorsNoNaturalFloorUsesAreNotListed) {
  int redraws = 0;
  CPModuleInterface::SetRedrawFunc([&] { ++redraws; });
  CPModuleInterface::FillFloorCombo(1);
  EXPECT_EQ(kvqhost::FloorComboItems(), (std::vector<std::wstring>{L"第1标准层", L"第3标准层"}));
  EXPECT_EQ(kvqhost::FloorComboCurSel(), 0);
  EXPECT_EQ(CPModuleInterface::GetCurFloor(), 1);
  EXPECT_EQ(redraws, 1);
  CPModuleInterface::FillFloorCombo(2);
  EXPECT_EQ(kvqhost::FloorComboItems(), (std::vector<std::wstring>{L"第1自然层", L"第2自然层", L"第3自然层"}));
}

}  // namespace
