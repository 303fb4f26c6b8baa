#include "services/ModelessMsg.h"

#include "core/ProcessState.h"

#include "mfc/WinApp.h"
#include "resources/StringTable.h"
#include "resources/strings/ServicesStringIds.h"

#include <memory>

using kvq::res::KvqModuleInstance;

namespace {

std::unique_ptr<CDlgModelessMsg> g_box;
void (*g_checkReportViewer)() = nullptr;

const kvq::core::ResetRegistration kResetBox(L"check-result box", kvq::core::ResetOrder::kModule,
                                             [] { g_box.reset(); });

}  // namespace

CDlgModelessMsg::CDlgModelessMsg() : CDialog(kTemplateId) {
  OnButton(kViewDetailId, [] {
    if (g_checkReportViewer) g_checkReportViewer();
  });
}

BOOL CDlgModelessMsg::OnInitDialog() {
  SetWindowText(LoadResString(kStrCheckBoxCaption));
  SetDlgItemText(kViewDetailId, LoadResString(kStrCheckBoxViewDetail));
  SetDlgItemText(IDOK, LoadResString(kStrCheckBoxClose));
  if (!FindControl(kTextId)) SetDlgItemText(kTextId, L"Static");
  return CDialog::OnInitDialog();
}

CDlgModelessMsg* GetModelessMsgBox() {
  if (!g_box) g_box = std::make_unique<CDlgModelessMsg>();
  if (!g_box->GetSafeHwnd()) {
    ResourceHandleScope moduleResources(KvqModuleInstance());
    g_box->Create(CDlgModelessMsg::kTemplateId, nullptr);
    g_box->MoveWindow(0, 0, CDlgModelessMsg::kTemplateWidth, CDlgModelessMsg::kTemplateHeight, FALSE);
    CRect rect;
    g_box->GetWindowRect(&rect);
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

void HideModelessMsg() { GetModelessMsgBox()->ShowWindow(SW_HIDE); }

namespace kvq::services {

void SetCheckReportViewer(void (*viewer)()) { g_checkReportViewer = viewer; }

}  // namespace kvq::services
