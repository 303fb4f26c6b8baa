// The tower parameters dialog through the engineer's scripted answers: the grid as it is filled,
// cells taken back only where they were changed (a rounded value left alone keeps its value and
// mark), columns going back to their own towers, the 0.2V0 lists, refused cells, the default
// button, and a project without towers.
#include "TowerDataFixture.h"
#include "building/Parameters.h"
#include "host/CommandFunc.h"
#include "mfc/MessageBox.h"
#include "tower/TowerParaDialog.h"

using StructureTowerInfo::CPTowPre;
using StructureTowerInfo::STowPara;
using towertest::Answer;

namespace {

// Two natural floors; towers 1, 2 and 4 stand on floor 1 and tower 1 on floor 2. The structure
// systems are named "体系1" to "体系16" by the host.
nlohmann::json ParaBuilding() {
  nlohmann::json document = towertest::BuildingOf({towertest::OneBayFloor()}, {1, 1});
  document["parameters"] = {
      {"101", {{"int", 10102}}},
      {"105", {{"int", 2}}},
      {"203", {{"float", 0.8765}}},
      {"204", {{"float", 1.2}}},
      {"212", {{"int", 2}}},
      {"213", {{"ints", {2, 5, 10}}}},
      // Per segment: shield, up, back, side.
      {"214", {{"floats", {8, 0.9, 0.8, -0.5, -0.7, 1.0, 1.3, -0.6, -0.4}}}},
      {"252", {{"floats", {8, 0.95, 0.85, -0.55, -0.75, 1.05, 1.35, -0.65, -0.45}}}},
      {"311", {{"float", 5.0}}},
      {"515", {{"ints", {2, 1, 5}}}},
      {"516", {{"ints", {2, 4, 9}}}},
      {"533", {{"float", 1.3}}},
      {"534", {{"float", 1.5}}},
  };
  nlohmann::json names = nlohmann::json::array();
  for (int code = 10101; code <= 10116; ++code)
    names.push_back({{"value", code}, {"name", "体系" + std::to_string(code - 10100)}});
  document["parameterValueNames"] = names;
  return document;
}

class TowerParaCommand : public ::testing::Test {
 protected:
  TowerParaCommand() : building_(ParaBuilding()) {
    CPTowPre data;
    for (int tower : {1, 2, 4}) towertest::PutTower(data, 1, tower, towertest::Rectangle(0, 0, 4000, 4000));
    towertest::PutTower(data, 2, 1, towertest::Rectangle(0, 0, 4000, 4000));
    data.RefreshTowerParaDefaults();
    data.SaveTowerData();
  }
  static STowPara& Para(int tower) { return GetTowerData()->m_mapTowPara.at(tower); }
  towertest::OpenBuilding building_;
};

// The grid's texts as the engineer sees them when the dialog opens.
class GridCapture : public CDlgTowerPara {
 public:
  void OnOK() override {
    auto* grid = dynamic_cast<CGridCtrl*>(GetDlgItem(kGrid));
    ASSERT_NE(grid, nullptr);
    columns = grid->GetColumnCount();
    for (int row = 0; row < grid->GetRowCount(); ++row) {
      texts.emplace_back();
      for (int column = 0; column < columns; ++column) texts.back().push_back(grid->GetItemText(row, column).GetString());
    }
    systemOptions = *grid->ComboOptions(1, 1);
    CDlgTowerPara::OnOK();
  }
  int columns = 0;
  std::vector<std::vector<std::wstring>> texts;
  std::vector<std::wstring> systemOptions;
};

TEST_F(TowerParaCommand, TheGridShowsEachTowerInItsColumnWithTheTextsOfItsItems) {
  StructureTowerInfo::OnEnterModule();
  GridCapture dialog;
  dialog.m_mapTowPara = GetTowerData()->m_mapTowPara;
  ASSERT_EQ(dialog.DoModal(), IDOK);
  ASSERT_EQ(dialog.texts.size(), 38u);
  EXPECT_EQ(dialog.columns, 4);
  EXPECT_EQ(dialog.texts[0], (std::vector<std::wstring>{L"", L"1塔", L"2塔", L"4塔"}));
  const std::vector<std::pair<int, std::wstring>> labels = {
      {1, L"结构体系"}, {2, L"转换层号"},       {4, L"1段最高层号"},     {13, L"2段最高层号"},
      {21, L"2段Y挡风系数"}, {22, L"3段最高层号"}, {30, L"3段Y挡风系数"}, {37, L"Vfmax倍数"}};
  for (const auto& [row, label] : labels) EXPECT_EQ(dialog.texts[static_cast<std::size_t>(row)][0], label) << row;
  // Tower 4's column: the global values, floats with two decimals, lists of the first count entries.
  const std::vector<std::pair<int, std::wstring>> cells = {
      {1, L"体系2"}, {2, L"2"},     {3, L"2"},     {4, L"5"},     {5, L"0.80"},  {6, L"0.85"},
      {11, L"0.90"}, {12, L"0.95"}, {13, L"10"},   {14, L"1.30"}, {22, L"0"},    {31, L"0.88"},
      {32, L"1.20"}, {33, L"2"},    {34, L"1,5"},  {35, L"4,9"},  {36, L"1.30"}, {37, L"1.50"}};
  for (const auto& [row, text] : cells) EXPECT_EQ(dialog.texts[static_cast<std::size_t>(row)][3], text) << row;
  ASSERT_EQ(dialog.systemOptions.size(), 16u);
  EXPECT_EQ(dialog.systemOptions.front(), L"体系1");
  EXPECT_EQ(dialog.systemOptions.back(), L"体系16");
}

TEST_F(TowerParaCommand, OkTakesBackOnlyChangedCellsIntoTheirOwnTowers) {
  Answer(
      L"dialog 1010 cell:1021:2:1=11 cell:1021:2:2=12 cell:1021:2:3=14 cell:1021:14:3=1.3 cell:1021:36:3=1.30 "
      L"cell:1021:37:3=1.6 cell:1021:1:2=体系5 ok\n");
  OnCmdTOWER_PARA();
  EXPECT_EQ(Para(1).TransferFlr.value, 11);
  EXPECT_EQ(Para(2).TransferFlr.value, 12);
  EXPECT_EQ(Para(4).TransferFlr.value, 14);
  EXPECT_EQ(Para(4).TransferFlr.user, 1);
  // 1.3 typed over "1.30", and "1.30" left as shown: the same float, no mark.
  EXPECT_EQ(Para(4).WindXUp[1].user, 0);
  EXPECT_EQ(Para(4).V02BaseShear.user, 0);
  EXPECT_EQ(Para(4).V02VfmaxFactor.value, 1.6f);
  EXPECT_EQ(Para(4).V02VfmaxFactor.user, 1);
  EXPECT_EQ(Para(2).StructSys.value, 10105);
  EXPECT_EQ(Para(2).StructSys.user, 1);
  EXPECT_EQ(Para(1).StructSys.user, 0);
  // The period shown as "0.88" and not touched keeps 0.8765 and no mark.
  EXPECT_EQ(Para(1).PeriodX.value, 0.8765f);
  EXPECT_EQ(Para(1).PeriodX.user, 0);
}

TEST_F(TowerParaCommand, ALongerSegmentCountFillsTheListsFromTheirTextsAndZeros) {
  Answer(L"dialog 1010 cell:1021:33:1=3 ok\n");
  OnCmdTOWER_PARA();
  const STowPara& para = Para(1);
  EXPECT_EQ(para.V02SegCount.value, 3);
  EXPECT_EQ(para.V02SegCount.user, 1);
  EXPECT_EQ((std::vector<int>(para.V02SegStart.value.begin(), para.V02SegStart.value.begin() + 3)),
            (std::vector<int>{1, 5, 0}));
  EXPECT_EQ(para.V02SegStart.user, 0);
  // An edited list entry marks the list.
  Answer(L"dialog 1010 cell:1021:35:1=4,8,12 ok\n");
  OnCmdTOWER_PARA();
  EXPECT_EQ((std::vector<int>(Para(1).V02SegEnd.value.begin(), Para(1).V02SegEnd.value.begin() + 3)),
            (std::vector<int>{4, 8, 12}));
  EXPECT_EQ(Para(1).V02SegEnd.user, 1);
}

TEST_F(TowerParaCommand, ASegmentCountAboveTheListsIsCutTo20AndTold) {
  kvqhost::ClearCommandLine();
  Answer(L"dialog 1010 cell:1021:33:1=25 cell:1021:34:1=1,2,3 ok\n");
  OnCmdTOWER_PARA();
  EXPECT_EQ(Para(1).V02SegCount.value, 20);
  EXPECT_EQ(Para(1).V02SegStart.value[19], 0);
  EXPECT_EQ(Para(1).V02SegStart.value[2], 3);
  ASSERT_FALSE(kvqhost::CommandLineLines().empty());
  EXPECT_EQ(kvqhost::CommandLineLines().back(), L"1塔的0.2V0分段数25超过了分段表的20项，只取前20项。");
}

TEST_F(TowerParaCommand, AChangedCellWithoutANumberRefusesTheAnswerAndChangesNothing) {
  kvqhost::ClearMessageBoxes();
  Answer(L"dialog 1010 cell:1021:2:1=7 cell:1021:31:2=abc ok\ndialog 1010 cancel\n");
  OnCmdTOWER_PARA();
  ASSERT_EQ(kvqhost::MessageBoxes().size(), 1u);
  EXPECT_EQ(kvqhost::MessageBoxes()[0].text, L"2塔 X向基本周期：“abc”不是数字，请改正后再确定。");
  EXPECT_EQ(Para(1).TransferFlr.value, 2);
  EXPECT_EQ(Para(1).TransferFlr.user, 0);
  EXPECT_EQ(Para(2).PeriodX.value, 0.8765f);
}

// Every item of tower 1 set by the engineer to a value of its own.
void MarkEverything(STowPara& para) {
  auto own = [](auto& item, auto value) { item = {value, 1}; };
  own(para.StructSys, 10109);
  own(para.DampRatio, 2.0f);
  own(para.WindSegCount, 3);
  for (std::size_t s = 0; s < 3; ++s) {
    own(para.WindSegTopFlr[s], 7);
    for (auto* segments : {&para.WindXUp, &para.WindYUp, &para.WindXBack, &para.WindYBack, &para.WindXSide,
                           &para.WindYSide, &para.WindXShield, &para.WindYShield})
      own((*segments)[s], 9.0f);
  }
  own(para.PeriodX, 3.0f);
  own(para.PeriodY, 3.0f);
  own(para.V02SegCount, 1);
  own(para.V02BaseShear, 2.0f);
  own(para.V02VfmaxFactor, 2.0f);
  para.V02SegStart = {{7}, 1};
  para.V02SegEnd = {{8}, 1};
  own(para.TransferFlr, 6);
}

TEST_F(TowerParaCommand, TheDefaultButtonPutsTheGlobalsBackAndKeepsTheMarksOfTheSix) {
  StructureTowerInfo::OnEnterModule();
  MarkEverything(Para(1));
  Answer(L"dialog 1010 button:1036\ndialog 1010 ok\n");
  OnCmdTOWER_PARA();
  const STowPara& para = Para(1);
  EXPECT_EQ(para.StructSys.value, 10102);
  EXPECT_EQ(para.DampRatio.value, 5.0f);
  EXPECT_EQ(para.WindSegCount.value, 2);
  EXPECT_EQ(para.WindSegTopFlr[1].value, 10);
  EXPECT_EQ(para.WindXShield[1].value, 1.0f);
  EXPECT_EQ(para.WindYSide[0].value, -0.75f);
  // Segment 3 lies above the count: top floor 0, coefficients as they were.
  EXPECT_EQ(para.WindSegTopFlr[2].value, 0);
  EXPECT_EQ(para.WindXUp[2].value, 9.0f);
  EXPECT_EQ(para.PeriodX.value, 0.8765f);
  for (int user : {para.StructSys.user, para.DampRatio.user, para.WindSegCount.user, para.WindSegTopFlr[2].user,
                   para.WindXUp[0].user, para.WindYShield[1].user, para.PeriodX.user, para.PeriodY.user})
    EXPECT_EQ(user, 0);
  EXPECT_EQ(para.V02SegCount.value, 2);
  EXPECT_EQ(para.V02SegStart.value[1], 5);
  EXPECT_EQ(para.V02SegEnd.value[0], 4);
  EXPECT_EQ(para.TransferFlr.value, 2);
  EXPECT_EQ(para.V02BaseShear.value, 1.3f);
  for (int user : {para.V02SegCount.user, para.V02BaseShear.user, para.V02VfmaxFactor.user, para.V02SegStart.user,
                   para.V02SegEnd.user, para.TransferFlr.user})
    EXPECT_EQ(user, 1);
}

TEST_F(TowerParaCommand, TheDefaultButtonThenCancelChangesNothing) {
  StructureTowerInfo::OnEnterModule();
  MarkEverything(Para(1));
  const STowPara before = Para(1);
  Answer(L"dialog 1010 button:1036\ndialog 1010 cancel\n");
  OnCmdTOWER_PARA();
  EXPECT_EQ(Para(1).StructSys.value, before.StructSys.value);
  EXPECT_EQ(Para(1).PeriodX.user, 1);
  EXPECT_EQ(Para(1).WindXUp[0].value, 9.0f);
}

TEST(TowerParaWithoutTowers, ThePromptSaysSoAndNoDialogOpens) {
  towertest::OpenBuilding building(ParaBuilding());
  CPTowPre data;
  data.m_vFlrTow.resize(2);
  data.SaveTowerData();
  kvqhost::ClearCommandLine();
  kvqhost::ClearModalDialogs();
  OnCmdTOWER_PARA();
  EXPECT_TRUE(kvqhost::ModalDialogs().empty());
  ASSERT_FALSE(kvqhost::CommandLineLines().empty());
  EXPECT_EQ(kvqhost::CommandLineLines().back(), L"无分塔信息");
}

TEST(TowerParaLayout, ButtonsAroundTheCentreAndTheGridAboveThem) {
  const kvq::tower::TowerParaLayout layout = kvq::tower::LayOutTowerParaDialog(CRect(0, 0, 400, 300), CPoint(80, 24));
  EXPECT_EQ(layout.ok, CRect(160, 266, 240, 290));
  EXPECT_EQ(layout.cancel, CRect(250, 266, 330, 290));
  EXPECT_EQ(layout.defaults, CRect(70, 266, 150, 290));
  EXPECT_EQ(layout.grid, CRect(0, 0, 400, 256));
  EXPECT_EQ(kvq::tower::LayOutTowerParaDialog(CRect(0, 0, 100, 30), CPoint(80, 24)).grid, CRect(0, 0, 100, 0));
}

}  // namespace
