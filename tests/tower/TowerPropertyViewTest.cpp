// The tower property 3D view: TOWER_3D and the information item of a two-floor fixture against
// their golden drawings, the block colours of each display item, the panel's two button sets, the
// labels, steel texts and the hover tip.
#include "TowerDataFixture.h"
#include "building/Parameters.h"
#include "host/DrawingDatabase.h"
#include "host/GraphicFunc.h"
#include "services/ModuleInterface.h"
#include "tower/BuildOrderView.h"
#include "tower/TowerPropertyView.h"
#include "tower/UserEditMarks.h"

#include <cstdlib>
#include <fstream>

using StructureTowerInfo::CPTowPre;
using StructureTowerInfo::STow;
using kvq::tower::DisplayItem;
using towertest::OpenBuilding;
using towertest::PutTower;
using towertest::Rectangle;

namespace {

void SetGrades(STow& tower) {
  tower.fBeamC = -30;
  tower.fColumnC = 35;
  tower.fWallC = -40;
  tower.fSlabC = -25;
  tower.fBraceC = -30;
  tower.nSteel = -80202;
}

// Two natural floors (bases 0 and 3 m, 3000 mm high). Floor 1: tower 1 (0..4000)² 3000 high,
// tower 2 (6000..10000 × 0..3000). Floor 2: tower 1 on tower 1 below, 3300 high, strengthened;
// tower 16 above tower 2; tower 3 without enclosure.
void StoreTwoFloors() {
  CPTowPre data;
  STow& low1 = PutTower(data, 1, 1, Rectangle(0, 0, 4000, 4000));
  low1.nTowH = 3000;
  SetGrades(low1);
  STow& low2 = PutTower(data, 1, 2, Rectangle(6000, 0, 10000, 3000));
  low2.nTowH = 3000;
  STow& up1 = PutTower(data, 2, 1, Rectangle(0, 0, 4000, 4000));
  up1.nTowH = 3300;
  up1.bJQ = 1;
  SetGrades(up1);
  up1.vDownTow = {{1, 1}};
  STow& up16 = PutTower(data, 2, 16, Rectangle(6000, 0, 10000, 3000));
  up16.nTowH = 3000;
  up16.vDownTow = {{1, 2}};
  PutTower(data, 2, 3, {}).nTowH = 3000;
  // The grades of floor 2's tower 1 were set by hand; floor 1's tower 1 only had its flags switched.
  data.m_mapUserSet[{kvq::services::NaturalFloorId(2), 1}] = kvq::tower::kMarkGrades;
  data.m_mapUserSet[{kvq::services::NaturalFloorId(1), 1}] = kvq::tower::kMarkStoreyFlags;
  data.SaveTowerData();
}

void ExpectViewGolden(const char* file) {
  const std::string got = CurrentDrawing().DumpJson();
  const auto golden = std::filesystem::path(KVQ_FIXTURES_DIR) / "tower" / file;
  // KVQ_UPDATE_GOLDEN=1 rewrites the golden file from this run (check the difference by hand).
  if (std::getenv("KVQ_UPDATE_GOLDEN")) std::ofstream(golden) << got;
  EXPECT_EQ(got, kvqtest::ReadBytes(golden));
}

// The (floor, tower) of every entity drawn, in drawing order; (0, 0) for an entity without the set.
std::vector<std::pair<int, int>> TowerFloorsDrawn() {
  std::vector<std::pair<int, int>> keys;
  for (const auto& [id, entity] : CurrentDrawing().entities()) {
    const hoxXDataArray* key = entity.xdata.GetXDataset(kTower3dSet);
    keys.emplace_back(key ? key->at(0).I32() : 0, key ? key->at(1).I32() : 0);
  }
  return keys;
}

std::vector<std::wstring> TextsDrawn() {
  std::vector<std::wstring> texts;
  for (const auto& [id, entity] : CurrentDrawing().entities())
    if (entity.type == L"text") texts.push_back(entity.text);
  return texts;
}

class TowerPropertyView : public ::testing::Test {
 protected:
  TowerPropertyView() : building_({towertest::OneBayFloor()}, {1, 1}) { StoreTwoFloors(); }
  OpenBuilding building_;
};

TEST_F(TowerPropertyView, Tower3dDrawsOneBlockPerTowerFloorWithItsElevations) {
  CurrentDrawing().Reset();
  StructureTowerInfo::Draw3D();
  ExpectViewGolden("3d-two-floors.json");
  // Four blocks, no label, no block for the tower floor without enclosure; each carries its key.
  EXPECT_EQ(TowerFloorsDrawn(), (std::vector<std::pair<int, int>>{{1, 1}, {1, 2}, {2, 1}, {2, 16}}));
  EXPECT_EQ(GraphicFunc::GetQ3dRendMode(), 2);
  // The view is not drawn again on a floor change; nothing drawn afterwards is a tower floor.
  EXPECT_TRUE(CPModuleInterface::HasRedrawFunc());
  EXPECT_EQ(GraphicFunc::GetOverrideXDataDict().GetXDataset(kTower3dSet), nullptr);
  EXPECT_TRUE(GetTowPropDispPanel()->m_dlg.IsWindowVisible());
}

// The floor property panel's bar and window carry its caption; the member panel's stay untitled.
TEST_F(TowerPropertyView, TheFloorPropertyPanelIsCaptionedAndTheMemberPanelIsNot) {
  CString text;
  GetTowPropDispPanel()->GetWindowText(text);
  EXPECT_EQ(std::wstring(text.GetString()), L"楼层属性");
  GetTowPropDispPanel()->GetParent()->GetWindowText(text);
  EXPECT_EQ(std::wstring(text.GetString()), L"楼层属性");
  GetBuildOrderGJPanel()->GetWindowText(text);
  EXPECT_EQ(std::wstring(text.GetString()), L"");
  GetBuildOrderGJPanel()->GetParent()->GetWindowText(text);
  EXPECT_EQ(std::wstring(text.GetString()), L"");
}

TEST_F(TowerPropertyView, TheInformationItemLabelsEveryBlockInFrontOfItsLowestEdge) {
  CurrentDrawing().Reset();
  StructureTowerInfo::ShowTowerPropertyView(10);
  ExpectViewGolden("3d-information.json");
  EXPECT_EQ(TextsDrawn(), (std::vector<std::wstring>{
                              L"1塔1层 梁C30 柱C35 墙C40 板C25 支撑C30 钢Q345 高:3m",
                              L"2塔1层 梁C0 柱C0 墙C0 板C0 支撑C0 钢Q 高:3m",
                              L"1塔2层 梁C30 柱C35 墙C40 板C25 支撑C30 钢Q345 高:3.3m",
                              L"16塔2层 梁C0 柱C0 墙C0 板C0 支撑C0 钢Q 高:3m",
                          }));
}

TEST_F(TowerPropertyView, StoreyFlagItemsDrawShortLabelsOnlyWhileTheirCommandAsks) {
  CurrentDrawing().Reset();
  StructureTowerInfo::ShowTowerPropertyView(4);
  EXPECT_EQ(TextsDrawn(), (std::vector<std::wstring>{L"1塔1层", L"2塔1层", L"1塔2层", L"16塔2层"}));
  // Drawn again as the command ends: the panel still shows the item, the labels are gone.
  CurrentDrawing().Reset();
  StructureTowerInfo::Draw3D();
  EXPECT_TRUE(TextsDrawn().empty());
  EXPECT_EQ(GetTowPropDispPanel()->m_dlg.SelectedItem(), DisplayItem::kStrengthened);
}

TEST_F(TowerPropertyView, LabelsOfGradesOrHeightSetByHandStandOut) {
  CurrentDrawing().Reset();
  StructureTowerInfo::ShowTowerPropertyView(3);
  std::vector<hoxColor> colours;
  for (const auto& [id, entity] : CurrentDrawing().entities())
    if (entity.type == L"text") colours.push_back(*entity.colour);
  // Floor 1 tower 1 holds only the flag mark (0x04): configured colour 7 like unmarked ones.
  EXPECT_EQ(colours, (std::vector<hoxColor>{hoxColor::ColorCFG[7], hoxColor::ColorCFG[7], hoxColor::ColorCFG[15],
                                            hoxColor::ColorCFG[7]}));
}

TEST_F(TowerPropertyView, AStructureTypeWithBottomFramesShowsTheSecondButtonSet) {
  kvqSetPvel(101, 10111);
  CurrentDrawing().Reset();
  StructureTowerInfo::ShowTowerPropertyView(10);
  CDlgTowPropDisp& panel = GetTowPropDispPanel()->m_dlg;
  EXPECT_EQ(panel.m_nSet, 2);
  for (UINT id : {1010u, 1025u, 1026u}) EXPECT_TRUE(panel.Control(id).visible) << id;
  for (UINT id : {1009u, 1017u, 1024u, 1028u, 1029u}) EXPECT_FALSE(panel.Control(id).visible) << id;
  // Index 10 names no item of set 2: every block grey, no label.
  EXPECT_EQ(panel.SelectedItem(), DisplayItem::kNone);
  EXPECT_TRUE(TextsDrawn().empty());
  for (const auto& [id, entity] : CurrentDrawing().entities()) EXPECT_EQ(*entity.colour, hoxColor::ColorCFG[8]);
}

TEST_F(TowerPropertyView, ClickingAnotherButtonRedrawsWithIt) {
  CurrentDrawing().Reset();
  StructureTowerInfo::Draw3D();
  CDlgTowPropDisp& panel = GetTowPropDispPanel()->m_dlg;
  panel.Control(CDlgTowPropDisp::kFirstButtonOfSet1).selection = 10;
  panel.NotifyControl(CDlgTowPropDisp::kFirstButtonOfSet1);
  EXPECT_EQ(panel.SelectedItem(), DisplayItem::kInformation);
  EXPECT_EQ(TextsDrawn().size(), 4u);
  EXPECT_EQ(std::count(panel.m_bSwitch.begin(), panel.m_bSwitch.end(), 1), 1);
}

// Block colours: each rule against a floor that meets it and one that does not.
TEST_F(TowerPropertyView, EachDisplayItemColoursTheBlocksThatMeetItsRule) {
  kvqSetPvel(104, 1);   // annex up to floor 1
  kvqSetPvel(106, 1);   // one basement
  kvqSetPvel(105, 2);   // transfer storey
  kvqSetPvel(108, 1);   // fixed storey
  kvqSetPvel(1110, 1);  // bottom frames up to floor 1
  kvqSetPvel(509, 1);
  kvqSetPvelTable(510, std::vector<std::int32_t>{1, 2});
  kvqSetPvelTable(602, std::vector<std::int32_t>{2, 25, 24});
  STow low, up;
  low.bDBJQ = low.bYBZ = low.bGDC = 1;
  up.bJQ = 1;
  const auto& cfg = hoxColor::ColorCFG;
  const auto& aci = hoxColor::ColorACI;
  struct Case {
    DisplayItem item;
    hoxColor floor1, floor2;
  } cases[] = {
      {DisplayItem::kAnnex, cfg[11], cfg[8]},
      {DisplayItem::kBasement, cfg[6], cfg[8]},
      {DisplayItem::kBottomStrengthened, cfg[5], cfg[8]},
      {DisplayItem::kBottomFrame, cfg[5], cfg[8]},
      {DisplayItem::kConstrainedEdge, cfg[3], cfg[8]},
      {DisplayItem::kStrengthened, cfg[8], cfg[4]},
      {DisplayItem::kTransfer, cfg[8], cfg[9]},
      {DisplayItem::kWeak, cfg[8], cfg[12]},
      {DisplayItem::kFixed, cfg[15], cfg[8]},
      {DisplayItem::kTransition, cfg[2], cfg[8]},
      // Steps 25 (E = 1) and 24 (E = 0).
      {DisplayItem::kBuildOrder, aci[140], aci[10]},
      {DisplayItem::kTowers, cfg[3], cfg[3]},
      {DisplayItem::kInformation, cfg[3], cfg[3]},
      {DisplayItem::kNone, cfg[8], cfg[8]},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.item));
    EXPECT_EQ(kvq::tower::BlockColour(c.item, {1, 3}, low), c.floor1);
    EXPECT_EQ(kvq::tower::BlockColour(c.item, {2, 3}, up), c.floor2);
  }
  // No weak storeys when their count is 0, whatever the list holds.
  kvqSetPvel(509, 0);
  EXPECT_EQ(kvq::tower::BlockColour(DisplayItem::kWeak, {2, 3}, up), cfg[8]);
  // Steps 1 to 23 in turn: E = 3 gives 10 × (1 + 1 + 13) = 150, E = 22 gives 10 × 12 = 120.
  kvqSetPvelTable(602, std::vector<std::int32_t>{2, 3, 46});
  EXPECT_EQ(kvq::tower::BlockColour(DisplayItem::kBuildOrder, {1, 3}, low), aci[150]);
  EXPECT_EQ(kvq::tower::BlockColour(DisplayItem::kBuildOrder, {2, 3}, up), aci[120]);
}

TEST(TowerPropertyColours, TowersTakeTheFifteenConfiguredColoursInTurn) {
  const auto& cfg = hoxColor::ColorCFG;
  const std::pair<int, hoxColor> cases[] = {{1, cfg[1]},   {2, cfg[2]},   {15, cfg[15]}, {16, cfg[1]},
                                            {31, cfg[1]},  {30, cfg[15]}, {0, cfg[15]},  {-1, cfg[14]}};
  for (const auto& [tower, colour] : cases) EXPECT_EQ(kvq::tower::TowerColour(tower), colour) << tower;
}

TEST(TowerPropertyTexts, SteelGradeTextsOfChineseEuropeanAndAmericanCodes) {
  const std::pair<int, const wchar_t*> cases[] = {
      {80201, L"235"}, {-80202, L"345"},   {80209, L"690"}, {80211, L"345GJ"}, {80215, L"355"},
      {80253, L"S355"}, {-80272, L"A53(Gr.B)"}, {80278, L"A992"}, {0, L""}, {80200, L""},
      {80216, L""},    {80279, L""},
  };
  for (const auto& [code, text] : cases) EXPECT_EQ(kvq::tower::TowerSteelText(code), CString(text)) << code;
}

TEST_F(TowerPropertyView, TheTipShowsATowerFloorsHeightGradesAndFlags) {
  StructureTowerInfo::Init();
  CPTowPre& data = *GetTowerData();
  data.FindSTow(2, 1)->bGDC = 1;
  hoxXDataDict xdata;
  xdata.SetXDataset(kTower3dSet, hoxXDataArray{hoxXData(2), hoxXData(1)});
  EXPECT_EQ(kvq::tower::TowerTipText(data, xdata),
            CString(L"2层 1塔 层高:3300mm\n梁砼等级C30.0;柱砼等级C35.0;墙砼等级C40.0;板砼等级C25.0;支撑砼等级C30.0;"
                    L"钢号345\n加强层 过渡层 "));
  // Steel 0 shows no text; a missing tower floor or entity without the set gives no tip.
  xdata.SetXDataset(kTower3dSet, hoxXDataArray{hoxXData(1), hoxXData(2)});
  EXPECT_EQ(kvq::tower::TowerTipText(data, xdata),
            CString(L"1层 2塔 层高:3000mm\n梁砼等级C0.0;柱砼等级C0.0;墙砼等级C0.0;板砼等级C0.0;支撑砼等级C0.0;钢号\n"));
  xdata.SetXDataset(kTower3dSet, hoxXDataArray{hoxXData(2), hoxXData(2)});
  EXPECT_TRUE(kvq::tower::TowerTipText(data, xdata).IsEmpty());
  EXPECT_TRUE(kvq::tower::TowerTipText(data, hoxXDataDict()).IsEmpty());
}

}  // namespace
