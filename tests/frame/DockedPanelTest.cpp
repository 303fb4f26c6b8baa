// The frame of the docked panels: made on first use (closing a panel never shown makes it hidden),
// kept with its values, docked or floating as the panel says, its dialog made with the module's
// resources and following the panel's size.
#include "FrameFixture.h"

#include "mfc/WinApp.h"
#include "resources/StringTable.h"
#include "services/DockedPanel.h"
#include "services/PropertyPanel.h"
#include "services/SpaceTypePanel.h"
#include "specdef/dialogs/SpecPanels.h"
#include "specdef/dialogs/SteelPlatePanel.h"
#include "specdef/dialogs/SupportDisplacementPanel.h"

using kvq::services::DockedLayout;
using kvq::services::DockedPanel;
using kvq::services::FloatingLayout;

namespace {

// A panel dialog that notes the resource handle in force while its window is made; it may refuse
// to be made.
class NotingDialog : public CDialog {
 public:
  static constexpr UINT kTemplateId = 4001;
  NotingDialog() : CDialog(kTemplateId) {}
  static inline bool refuse = false;
  HINSTANCE handleAtCreation = nullptr;

 protected:
  int OnCreate() override {
    handleAtCreation = AfxGetResourceHandle();
    return refuse ? -1 : CDialog::OnCreate();
  }
  void OnOK() override {}
  void OnCancel() override {}
};

class DockedPanelTest : public FrameTest {
 protected:
  void TearDown() override {
    NotingDialog::refuse = false;
    AfxSetResourceHandle(nullptr);
  }
};

TEST_F(DockedPanelTest, ClosingAPanelNeverShownMakesItHiddenAndShowingAgainKeepsItsDialog) {
  DockedPanel<NotingDialog> panel(L"test panel", FloatingLayout(CRect(80, 250, 290, 400)));
  panel.Close();
  QControlBar* bar = panel.Bar();
  auto* window = panel.Get();
  ASSERT_NE(window->m_dlg.GetSafeHwnd(), nullptr) << "the close made bar, window and dialog";
  EXPECT_FALSE(bar->IsWindowVisible());
  EXPECT_EQ(bar->wndManager(), window);
  EXPECT_EQ(bar->floatingRect(), CRect(80, 250, 290, 400));
  EXPECT_FALSE(bar->docked());
  CRect dialog;
  window->m_dlg.GetWindowRect(&dialog);
  EXPECT_EQ(dialog, CRect(2, 2, 298, 298)) << "the panel took the bar's free size of 300 x 300";

  window->m_dlg.SetDlgItemText(1001, L"kept");
  panel.Show();
  EXPECT_TRUE(bar->IsWindowVisible());
  panel.Close();
  panel.Show();
  EXPECT_EQ(panel.Get(), window);
  CString text;
  window->m_dlg.GetDlgItemText(1001, text);
  EXPECT_EQ(text, L"kept");
}

TEST_F(DockedPanelTest, TheDialogIsMadeWithTheModulesResourcesAndTheHostsHandleComesBackEvenWhenItIsRefused) {
  HINSTANCE__ host{};
  for (bool refuse : {false, true}) {
    SCOPED_TRACE(refuse ? "refused" : "made");
    NotingDialog::refuse = refuse;
    AfxSetResourceHandle(&host);
    DockedPanel<NotingDialog> panel(L"test panel", FloatingLayout(CRect()));
    auto* window = panel.Get();
    EXPECT_EQ(window->m_dlg.handleAtCreation, kvq::res::KvqModuleInstance());
    EXPECT_EQ(AfxGetResourceHandle(), &host);
    EXPECT_NE(window->GetSafeHwnd(), nullptr) << "the panel window stays, empty when its dialog was refused";
    EXPECT_EQ(window->m_dlg.GetSafeHwnd() != nullptr, !refuse);
  }
}

// Panel client size -> dialog rectangle: 2 pixels in from each side; the docked member panel keeps
// a band of 22 pixels free above its dialog. A size with no width or height leaves the dialog.
TEST_F(DockedPanelTest, TheDialogFollowsThePanelsSizeExceptForAnEmptySize) {
  struct Case {
    const char* what;
    bool docked;
    int cx, cy;
    CRect dialog;
  };
  const Case cases[] = {
      {"floating 200 x 100", false, 200, 100, CRect(2, 2, 198, 98)},
      {"docked 200 x 100", true, 200, 100, CRect(2, 22, 196, 96)},
      {"floating no width", false, 0, 100, CRect(2, 2, 198, 98)},
      {"docked no height", true, 200, 0, CRect(2, 22, 196, 96)},
  };
  DockedPanel<NotingDialog> floating(L"floating", FloatingLayout(CRect()));
  DockedPanel<NotingDialog> docked(L"docked", DockedLayout(CPoint(200, 200), 4));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto* window = c.docked ? docked.Get() : floating.Get();
    window->MoveWindow(0, 0, c.cx, c.cy);
    CRect dialog;
    window->m_dlg.GetWindowRect(&dialog);
    EXPECT_EQ(dialog, c.dialog);
  }
}

TEST_F(DockedPanelTest, TheMemberPanelIsDockedWithItsBarSettingsAndZoneMasksWhileTheOthersFloat) {
  kvqhost::ClearRecordedCalls();
  auto* member = GetProcExPanel();
  QControlBar* bar = dynamic_cast<QControlBar*>(member->GetParent());
  ASSERT_NE(bar, nullptr);
  EXPECT_TRUE(bar->docked());
  CRect dialog;
  member->m_dlg.GetWindowRect(&dialog);
  EXPECT_EQ(dialog, CRect(2, 22, 196, 196)) << "below the free band of the 200 x 200 panel";
  EXPECT_EQ(bar->barSetting(), 6);
  EXPECT_EQ(bar->zonalStamp(), 4);
  EXPECT_EQ(bar->freeSize(), CPoint(200, 200));
  EXPECT_EQ(member->ZoneMaskA(), 4);
  EXPECT_EQ(member->ZoneMaskB(), 15);
  const auto& calls = kvqhost::RecordedCalls();
  EXPECT_EQ(std::count(calls.begin(), calls.end(), L"QDockUnmanagedPane"), 1);

  auto* endRig = GetEndRigPanel();
  QControlBar* floatingBar = dynamic_cast<QControlBar*>(endRig->GetParent());
  ASSERT_NE(floatingBar, nullptr);
  EXPECT_FALSE(floatingBar->docked());
  EXPECT_EQ(floatingBar->floatingRect(), CRect(80, 250, 290, 460));
  EXPECT_EQ(endRig->ZoneMaskA(), 15);
  EXPECT_EQ(endRig->ZoneMaskB(), 15);
}

// Enter and Escape reach a dialog as OK and Cancel: no docked panel ends or hides on them.
TEST_F(DockedPanelTest, NoPanelEndsOnEnterOrEscape) {
  const std::pair<const char*, CDialog*> panels[] = {
      {"property", &GetPropertyPanel()->m_dlg}, {"space type", &GetSpaceTypePanel()->m_dlg},
      {"member", &GetProcExPanel()->m_dlg},     {"end stiffness", &GetEndRigPanel()->m_dlg},
      {"performance", &GetPerLvlPanel()->m_dlg}, {"steel", &GetSteelPBPanel()->m_dlg},
      {"supports", &GetSupDspPanel()->m_dlg},
  };
  for (const auto& [what, dialog] : panels) {
    SCOPED_TRACE(what);
    dialog->PressButton(IDOK);
    dialog->PressButton(IDCANCEL);
    EXPECT_FALSE(dialog->ended());
    EXPECT_TRUE(dialog->IsWindowVisible());
  }
}

}  // namespace
