// The display-switch panel driven as the engineer drives it: ticks of switches and load cases in
// its tree, the locate field, the load-sketch button, and the panel the 3D line drawer wires at
// every draw.
#include "SwitchFixture.h"
#include "core/HostRecord.h"
#include "core/HostScript.h"
#include "diagrams/DiagramState.h"
#include "diagrams/SwitchPanel.h"
#include "host/CommandFunc.h"
#include "host/DrawingViews.h"

using namespace kvq::diagrams;
using linetest::json;
using switchtest::kCaseDead;
using switchtest::kCaseLive;

namespace {

const wchar_t kMemberGroup[] = L"杆件荷载";
const wchar_t kWallGroup[] = L"墙面外荷载";

class SwitchPanelTest : public switchtest::SwitchFixture {
 protected:
  // Lists the load cases in the panel and draws, as the 3D line command does; then counts what
  // the panel asks of the drawer.
  void DrawWithPanel() {
    CurrentDrawing().ClearEntities();
    Drawer().BuildLoadCaseNames();
    Drawer().Draw();
    SwitchPanelHandlers& handlers = Panel().handlers;
    handlers.onSwitch = [this, redraw = handlers.onSwitch](int* value, int flip) {
      switchCalls_.push_back({value, flip});
      redraw(value, flip);
    };
  }
  static CDlgJSJT3DSwitch& Panel() { return GetSwitchPanel()->m_dlg; }
  static bool Ticked(const std::wstring& group, const std::wstring& child = L"") {
    CTreeCtrl& tree = Panel().Tree();
    for (HTREEITEM top = tree.GetRootItem(); top; top = tree.GetNextSiblingItem(top)) {
      if (tree.GetItemText(top) != group.c_str()) continue;
      if (child.empty()) return tree.GetCheck(top) != FALSE;
      for (HTREEITEM item = tree.GetChildItem(top); item; item = tree.GetNextSiblingItem(item))
        if (tree.GetItemText(item) == child.c_str()) return tree.GetCheck(item) != FALSE;
    }
    ADD_FAILURE() << "no item";
    return false;
  }
  static std::vector<std::wstring> CallsStartingWith(const std::wstring& head) {
    std::vector<std::wstring> found;
    for (const std::wstring& call : kvqhost::RecordedCalls())
      if (call.rfind(head, 0) == 0) found.push_back(call);
    return found;
  }

  struct SwitchCall {
    int* value;
    int flip;
  };
  std::vector<SwitchCall> switchCalls_;
};

// Every draw points the panel at the module's settings and replaces its three handlers by this
// drawer's: the redraw of a switch, the locate, and the load sketch; an empty floor list leaves the
// panel alone.
TEST_F(SwitchPanelTest, TheDrawWiresThePanelToTheDrawerAndShowsIt) {
  Settings().floors.clear();
  kvqhost::ClearRecordedCalls();
  Drawer().Draw();
  EXPECT_TRUE(CallsStartingWith(L"QShowControlBar").empty());
  Settings().floors = {1, 2, 3};
  Switch(kShowBeamIds) = 1;
  Drawer().Draw();
  EXPECT_EQ(CallsStartingWith(L"QShowControlBar").size(), 1u);
  CDlgJSJT3DSwitch& panel = Panel();
  EXPECT_EQ(panel.settings, &Settings());
  ASSERT_TRUE(panel.handlers.onSwitch && panel.handlers.onLocate && panel.handlers.onLoadSketch);
  panel.handlers.onSwitch(&Switch(kShowSupports), 1);
  EXPECT_EQ(Switch(kShowSupports), 1);
  EXPECT_GT(CountOn("VORNMODEL_NODESUP"), 0u);
  kvqhost::ClearRecordedCalls();
  panel.handlers.onLocate(12, 102);
  EXPECT_EQ(CallsStartingWith(L"ZoomEntity " + std::to_wstring(DiagramEntityIndex().at({12, 102}))).size(), 1u);
  // Across the walls at x = 3000: each floor's wall line, thick, in the current drawing.
  CurrentDrawing().ClearEntities();
  panel.handlers.onLoadSketch(3000, -1000, 0, 3000, 1000, 0);
  std::size_t thick = 0;
  for (const json& e : diagramtest::DrawnEntities()) thick += e.contains("lineWeight") && e["lineWeight"] == 50;
  EXPECT_EQ(thick, 3u);
}

TEST_F(SwitchPanelTest, TheTreeListsTheSwitchesWithBothMeshesTickedAndTheCasesUnderTheirGroups) {
  DrawWithPanel();
  CTreeCtrl& tree = Panel().Tree();
  std::vector<std::wstring> items;
  for (HTREEITEM top = tree.GetRootItem(); top; top = tree.GetNextSiblingItem(top))
    items.push_back(tree.GetItemText(top).str() + (tree.GetCheck(top) ? L"+" : L""));
  EXPECT_EQ(items,
            (std::vector<std::wstring>{L"节点ID", L"节点质量", L"支座", L"柱ID", L"柱计算长度系数", L"梁ID", L"斜杆ID",
                                       L"墙ID", L"截面", L"杆端约束", L"连接属性", L"刚性板主从关系", L"强刚主从关系",
                                       L"墙元剖分+", L"弹性板剖分+", L"墙面外荷载", L"板面荷载", L"杆件荷载"}));
  EXPECT_FALSE(Ticked(kMemberGroup, L"恒"));
  EXPECT_FALSE(Ticked(kWallGroup, L"活"));
}

TEST_F(SwitchPanelTest, TickingTheMemberLoadGroupTicksItsCasesAndRedrawsOnce) {
  DrawWithPanel();
  ASSERT_TRUE(Panel().ClickItemCheckBox(CDlgJSJT3DSwitch::kSwitchTree, kMemberGroup));
  EXPECT_TRUE(Ticked(kMemberGroup, L"恒"));
  EXPECT_TRUE(Ticked(kMemberGroup, L"活"));
  EXPECT_EQ(Settings().loadCaseFilter[kFilterMemberLoads], (std::set<int>{kCaseDead, kCaseLive}));
  EXPECT_EQ(Switch(kShowMemberLoads), 1);
  ASSERT_EQ(switchCalls_.size(), 1u);
  EXPECT_EQ(switchCalls_[0].value, &Switch(kShowMemberLoads));
  EXPECT_EQ(switchCalls_[0].flip, 1);
  EXPECT_GT(CountOn("VORNMODEL_BARLOAD"), 0u);
}

// The host's script ticks items of the open panel as the engineer does.
TEST_F(SwitchPanelTest, AScriptedTickReachesTheOpenPanel) {
  DrawWithPanel();
  kvqhost::PanelEdit edit;
  edit.templateId = CDlgJSJT3DSwitch::kTemplateId;
  edit.settings.push_back({kvqhost::ControlSetting::kTick, CDlgJSJT3DSwitch::kSwitchTree, L"支座"});
  kvqhost::DeliverPanelEdit(edit);
  EXPECT_EQ(Switch(kShowSupports), 1);
  ASSERT_EQ(switchCalls_.size(), 1u);
  EXPECT_GT(CountOn("VORNMODEL_NODESUP"), 0u);
}

TEST_F(SwitchPanelTest, UntickingOneWallCaseRedrawsTheWallLoadsWithoutFlippingTheSwitch) {
  Settings().loadCaseFilter[kFilterWallSurfaceLoads] = {kCaseDead, kCaseLive};
  DrawWithPanel();
  ASSERT_TRUE(Ticked(kWallGroup, L"恒"));
  ASSERT_TRUE(Panel().ClickItemCheckBox(CDlgJSJT3DSwitch::kSwitchTree, std::wstring(kWallGroup) + L"/恒"));
  EXPECT_EQ(Settings().loadCaseFilter[kFilterWallSurfaceLoads], (std::set<int>{kCaseLive}));
  ASSERT_EQ(switchCalls_.size(), 1u);
  EXPECT_EQ(switchCalls_[0].value, &Switch(kShowWallSurfaceLoads));
  EXPECT_EQ(switchCalls_[0].flip, 0);
  EXPECT_EQ(Switch(kShowWallSurfaceLoads), 0);
  const auto redrawn = ByLayer()["VORNMODEL_BASEWALLPRESS"];
  DrawAfresh();
  EXPECT_EQ(redrawn, ByLayer()["VORNMODEL_BASEWALLPRESS"]);
  EXPECT_FALSE(redrawn.empty());
}

// A load case numbered 0 is a case like any other: ticking it puts 0 in the group's filter.
TEST_F(SwitchPanelTest, ACaseNumberedZeroIsTickedIntoTheFilter) {
  Settings().loadCaseFilter[kFilterWallSurfaceLoads] = {kCaseLive};
  DrawWithPanel();
  Panel().FillLoadCaseItems(kWallGroup, {{0, L"零"}, {kCaseLive, L"活"}});
  ASSERT_TRUE(Panel().ClickItemCheckBox(CDlgJSJT3DSwitch::kSwitchTree, std::wstring(kWallGroup) + L"/零"));
  EXPECT_EQ(Settings().loadCaseFilter[kFilterWallSurfaceLoads], (std::set<int>{0, kCaseLive}));
  EXPECT_TRUE(Ticked(kWallGroup, L"零"));
}

TEST_F(SwitchPanelTest, RebuiltCaseItemsKeepTheTicksOfCasesStillInTheFilter) {
  Settings().loadCaseFilter[kFilterMemberLoads] = {kCaseLive};
  DrawWithPanel();
  for (int pass = 0; pass < 2; ++pass) {
    Drawer().BuildLoadCaseNames();
    EXPECT_FALSE(Ticked(kMemberGroup, L"恒"));
    EXPECT_TRUE(Ticked(kMemberGroup, L"活"));
  }
  EXPECT_TRUE(switchCalls_.empty());
}

TEST_F(SwitchPanelTest, LocateZoomsOnlyToADrawnObjectOfAPositiveNumber) {
  DrawWithPanel();
  CDlgJSJT3DSwitch& panel = Panel();
  panel.Control(CDlgJSJT3DSwitch::kLocateKind).selection = 2;  // 梁ID
  struct Case {
    const wchar_t* number;
    std::size_t zooms;
  };
  for (const Case& c : {Case{L"0", 0}, Case{L"999", 0}, Case{L"101", 1}}) {
    kvqhost::ClearRecordedCalls();
    panel.SetDlgItemText(CDlgJSJT3DSwitch::kLocateNumber, c.number);
    panel.PressButton(CDlgJSJT3DSwitch::kLocateButton);
    EXPECT_EQ(CallsStartingWith(L"ZoomEntity").size(), c.zooms) << kvq::WideToUtf8(c.number);
    EXPECT_EQ(CallsStartingWith(L"ZoomByScale 0.3").size(), c.zooms);
  }
  kvqhost::ClearRecordedCalls();
  panel.PressButton(IDOK);  // Enter locates too, and the panel stays
  EXPECT_EQ(CallsStartingWith(L"ZoomEntity " + std::to_wstring(DiagramEntityIndex().at({12, 101}))).size(), 1u);
  EXPECT_FALSE(panel.ended());
}

TEST_F(SwitchPanelTest, ARubberBandOfOnePointOpensNoSketch) {
  DrawWithPanel();
  kvqhost::ClearModalDialogs();
  kvqhost::Script().AddPoints({false, {0, 0}});
  Panel().PressButton(CDlgJSJT3DSwitch::kSketchButton);
  EXPECT_TRUE(kvqhost::ModalDialogs().empty());
}

// The sketch goes into the window's own drawing view (the three walls' lines crossed at x = 3000),
// never into the main drawing.
TEST_F(SwitchPanelTest, TheSketchIsDrawnOnceAlongThePickedLineAndTheLineWidthDisplayComesBack) {
  DrawWithPanel();
  std::vector<std::array<float, 6>> sketches;
  std::size_t drawnInSecondView = 0;
  Panel().handlers.onLoadSketch = [&, draw = Panel().handlers.onLoadSketch](float x1, float y1, float z1, float x2,
                                                                            float y2, float z2) {
    sketches.push_back({x1, y1, z1, x2, y2, z2});
    ASSERT_NE(CommandFunc::GetCurrentDrawingView(), CommandFunc::GetMainDrawingView());
    draw(x1, y1, z1, x2, y2, z2);
    drawnInSecondView = diagramtest::DrawnEntities().size();
  };
  const std::size_t mainEntities = diagramtest::DrawnEntities().size();
  CommandFunc::SetShowLineWidth(0);
  CommandFunc::SetShowScaleofLineWidth(1.0);
  kvqhost::ClearModalDialogs();
  kvqhost::Script().AddPoints({false, {3000, -500, 3000, 800}});
  Panel().PressButton(CDlgJSJT3DSwitch::kSketchButton);
  ASSERT_EQ(kvqhost::ModalDialogs().size(), 1u);
  EXPECT_EQ(kvqhost::ModalDialogs()[0].templateId, 1183u);
  EXPECT_EQ(sketches, (std::vector<std::array<float, 6>>{{3000, -500, 0, 3000, 800, 0}}));
  EXPECT_EQ(drawnInSecondView, 3u);
  EXPECT_EQ(diagramtest::DrawnEntities().size(), mainEntities);
  EXPECT_EQ(Panel().SketchRedraw()->needsRedraw, 0);
  EXPECT_EQ(CommandFunc::IsShowLineWidth(), 0);
  EXPECT_EQ(CommandFunc::GetShowScaleofLineWidth(), 1.0);
  EXPECT_EQ(CommandFunc::GetCurrentDrawingView(), CommandFunc::GetMainDrawingView());
}

}  // namespace
