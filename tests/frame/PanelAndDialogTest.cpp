#include "FrameFixture.h"

#include "mfc/WinApp.h"
#include "services/DllDialog.h"
#include "services/ModelessMsg.h"
#include "services/PropertyPanel.h"

using kvq::services::PropertyPanelBar;

namespace {

TEST_F(FrameTest, PropertyPanelIsMadeOnceDockedInItsBarAndKeepsItsRows) {
  ClosePropertyPanel();  // before anything else: made, then closed
  QControlBar* bar = PropertyPanelBar();
  CVornWnd_QManagerWnd* panel = GetPropertyPanel();
  ASSERT_NE(panel->GetSafeHwnd(), nullptr);
  EXPECT_FALSE(bar->IsWindowVisible());
  EXPECT_EQ(bar->wndManager(), panel);
  EXPECT_EQ(bar->freeSize(), CPoint(300, 300));
  EXPECT_EQ(bar->floatingRect(), CRect(120, 250, 360, 420));
  EXPECT_EQ(panel->ZoneMaskA(), 15);
  EXPECT_TRUE(panel->m_dlg.IsWindowVisible());

  FillPropertyPanel({PropGridRow{L"a", COleVariant(1), L""}});
  ShowPropertyPanel();
  EXPECT_TRUE(bar->IsWindowVisible());
  ClosePropertyPanel();
  ShowPropertyPanel();
  EXPECT_EQ(GetPropertyPanel(), panel);
  ASSERT_EQ(panel->m_dlg.rows().size(), 1u);  // rows stay until the next fill
  ClosePropertyPanel();
}

TEST_F(FrameTest, ResizingThePanelPlacesTheGridInsideUnlessASideIsZero) {
  CVornWnd_QManagerWnd* panel = GetPropertyPanel();
  panel->MoveWindow(0, 0, 200, 100);
  CRect grid;
  panel->m_dlg.GetWindowRect(&grid);
  EXPECT_EQ(grid, CRect(2, 2, 198, 98));
  panel->MoveWindow(0, 0, 0, 100);
  panel->m_dlg.GetWindowRect(&grid);
  EXPECT_EQ(grid, CRect(2, 2, 198, 98));
}

class HookedDialog : public CDllDialog {
 public:
  HookedDialog() : CDllDialog(1044) {}
  HINSTANCE handleAtInit = nullptr;

 protected:
  BOOL OnInitDialog() override {
    handleAtInit = AfxGetResourceHandle();
    return CDllDialog::OnInitDialog();
  }
};

TEST_F(FrameTest, ModuleDialogGivesTheResourceHandleBackBeforeItsInitialisation) {
  HINSTANCE__ host{};
  AfxSetResourceHandle(&host);
  HookedDialog dialog;
  EXPECT_EQ(dialog.DoModal(), IDOK);
  EXPECT_EQ(dialog.handleAtInit, &host);
  EXPECT_EQ(AfxGetResourceHandle(), &host);
  EXPECT_EQ(InstalledWindowCreationHooks(), 0);
  AfxSetResourceHandle(nullptr);
}

class FailingDialog : public CDllDialog {
 public:
  FailingDialog() : CDllDialog(1045) {}

 protected:
  int OnCreate() override { return -1; }
};

TEST_F(FrameTest, ModuleDialogWhoseWindowIsNeverMadeStillGivesTheHandleBack) {
  HINSTANCE__ host{};
  AfxSetResourceHandle(&host);
  FailingDialog dialog;
  EXPECT_EQ(dialog.DoModal(), -1);
  EXPECT_EQ(AfxGetResourceHandle(), &host);
  EXPECT_EQ(InstalledWindowCreationHooks(), 0);
  AfxSetResourceHandle(nullptr);
}

TEST_F(FrameTest, CheckResultBoxIsMadeAndMovedOnceThenShownAndHidden) {
  HideModelessMsg();
  CDlgModelessMsg* box = GetModelessMsgBox();
  CRect place;
  box->GetWindowRect(&place);
  EXPECT_EQ(place, CRect(20, 300, 20 + CDlgModelessMsg::kTemplateWidth, 300 + CDlgModelessMsg::kTemplateHeight));
  EXPECT_FALSE(box->IsWindowVisible());
  ShowModelessMsg(L"第一次");
  ShowModelessMsg(L"第二次");
  EXPECT_TRUE(box->IsWindowVisible());
  CString text;
  box->GetDlgItemText(CDlgModelessMsg::kTextId, text);
  EXPECT_EQ(text, L"第二次");
  box->GetWindowRect(&place);
  EXPECT_EQ(place.left, 20);
  EXPECT_EQ(place.top, 300);
  box->PressButton(IDOK);  // "关闭"
  EXPECT_FALSE(box->IsWindowVisible());
  EXPECT_EQ(GetModelessMsgBox(), box);
}

}  // namespace
