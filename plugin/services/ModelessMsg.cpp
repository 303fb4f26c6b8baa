/*
 * Runs the one modeless message box that shows check results. GetModelessMsgBox creates the object
 * and its window on demand, and showing and hiding both go through it. The button for details
 * calls a viewer that another part of the module sets through SetCheckReportViewer.
 */
#include "plugin/services/ModelessMsg.h"

#include "core/ProcessState.h"

#include "mfc/WinApp.h"
#include "resources/StringTable.h"

#include <memory>

using kvq::res::KvqModuleInstance;

namespace {

struct TemplateTexts {
  const wchar_t* caption;
  const wchar_t* viewDetail;
  const wchar_t* close;
};

const TemplateTexts& Texts() {
  static const TemplateTexts chinese{L"KVQ生成数据及数检", L"查看", L"关闭"};
  static const TemplateTexts english{L"Check Result", L"View Detail", L"Close"};
  return kvq::res::UiLanguage() == kvq::res::kLanguageEnglish ? english : chinese;
}

std::unique_ptr<CDlgModelessMsg> g_box;
void (*g_checkReportViewer)() = nullptr;

// Destroys the box on a module reset; the next GetModelessMsgBox call builds a new one. The viewer
// pointer is kept.
const kvq::core::ResetRegistration kResetBox(L"check-result box", kvq::core::ResetOrder::kModule,
                                             [] { g_box.reset(); });

}  // namespace

CDlgModelessMsg::CDlgModelessMsg() : CDialog(kTemplateId) {
  OnButton(kViewDetailId, [] {
    // The viewer is looked up at each click, so it may be set after the box exists; while it is
    // null the click does nothing.
    if (g_checkReportViewer) g_checkReportViewer();
  });
}

BOOL CDlgModelessMsg::OnInitDialog() {
  SetWindowText(Texts().caption);
  SetDlgItemText(kViewDetailId, Texts().viewDetail);
  SetDlgItemText(IDOK, Texts().close);
  // Sets the text only when the control is not found, so that a control already there keeps its
  // own.
  if (!FindControl(kTextId)) SetDlgItemText(kTextId, L"Static");
  return CDialog::OnInitDialog();
}

CDlgModelessMsg* GetModelessMsgBox() {
  if (!g_box) g_box = std::make_unique<CDlgModelessMsg>();
  // The object can outlive its window, so the handle is tested separately and a lost window is
  // created again.
  if (!g_box->GetSafeHwnd()) {
    // Must be in place before Create, which looks the template up by its number in the current
    // resource module.
    ResourceHandleScope moduleResources(KvqModuleInstance());
    g_box->Create(CDlgModelessMsg::kTemplateId, nullptr);
    g_box->MoveWindow(0, 0, CDlgModelessMsg::kTemplateWidth, CDlgModelessMsg::kTemplateHeight, FALSE);
    CRect rect;
    g_box->GetWindowRect(&rect);
    // Shifts the box from where the first move left it: a corner at (0, 0) ends at (20, 300), with
    // the size unchanged.
    g_box->MoveWindow(rect.left + 20, rect.top + 300, rect.Width(), rect.Height(), TRUE);
  }
  return g_box.get();
}

void ShowModelessMsg(const wchar_t* text) {
  CDlgModelessMsg* box = GetModelessMsgBox();
  box->SetDlgItemText(CDlgModelessMsg::kTextId, text);
  ResourceHandleScope moduleResources(KvqModuleInstance());
  box->ShowWindow(SW_SHOWNORMAL);
  box->UpdateWindow();
}

// Also creates the window when there is none yet, then hides it.
void HideModelessMsg() { GetModelessMsgBox()->ShowWindow(SW_HIDE); }

namespace kvq::services {

void SetCheckReportViewer(void (*viewer)()) { g_checkReportViewer = viewer; }

}  // namespace kvq::services
