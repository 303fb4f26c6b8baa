#include "host/HostApp.h"

#include "core/ProcessState.h"

#include "core/HostRecord.h"
#include "host/Docking.h"
#include "mfc/MessageBox.h"
#include "win/Format.h"

namespace {

struct AppState {
  int buildingCodeType = 0;
  kvqhost::FlashTip flashTip;
  std::vector<std::wstring> toolbars;
  int monitorSection = 0;
  std::wstring ribbonLabel;
};

AppState& State() {
  static AppState state;
  return state;
}

const kvq::core::ResetRegistration kResetApp(L"host application", kvq::core::ResetOrder::kHost,
                                             [] { State() = AppState{}; });

}  // namespace

int QMessageBox(CWnd*, const wchar_t* text, const wchar_t* caption, UINT flags) {
  return kvqhost::ShowMessageBox(text, caption, flags);
}

int QGetBuildingCodeType() { return State().buildingCodeType; }

void QCreateFlashTipWnd() {
  kvqhost::RecordCall(L"QCreateFlashTipWnd");
  State().flashTip = kvqhost::FlashTip{true, 0, L""};
}

void QSetFlashTipFontColor(COLORREF colour) {
  kvqhost::RecordCall(kvq::FormatWide(L"QSetFlashTipFontColor 0x%08x", colour));
  State().flashTip.colour = colour;
}

void QSetFlashTipString(const wchar_t* text) {
  std::wstring shown = text ? text : L"";
  kvqhost::RecordCall(L"QSetFlashTipString " + shown);
  State().flashTip.text = shown;
  if (State().flashTip.shown) kvqhost::HostShow(L"flash tip", shown);
}

void QDestroyFlashTipWnd() {
  kvqhost::RecordCall(L"QDestroyFlashTipWnd");
  State().flashTip = kvqhost::FlashTip{};
}

void QClearToolWnd() {
  kvqhost::RecordCall(L"QClearToolWnd");
  State().toolbars.clear();
}

void QAddToolbar(const wchar_t* name) {
  std::wstring toolbar = name ? name : L"";
  kvqhost::RecordCall(L"QAddToolbar " + toolbar);
  State().toolbars.push_back(toolbar);
  kvqhost::HostShow(L"toolbar", toolbar);
}

void QUpdateToolWnd() { kvqhost::RecordCall(L"QUpdateToolWnd"); }

void QEnterMonitorSection() { ++State().monitorSection; }
void QLeaveMonitorSection() {
  if (State().monitorSection > 0) --State().monitorSection;
}

void QEnterMonitorSection(MonitorCallback callback, void* param) {
  kvqhost::RecordCall(L"QEnterMonitorSection");
  QEnterMonitorSection();
  if (callback != nullptr) callback(param);
}

void QLeaveMonitorSection(void*) {
  kvqhost::RecordCall(L"QLeaveMonitorSection");
  QLeaveMonitorSection();
}

const wchar_t* QGetCurrentRibbonLabel() { return State().ribbonLabel.c_str(); }

CWnd* QGetMainCWnd() {
  static CWnd mainWindow;
  if (!mainWindow.GetSafeHwnd()) mainWindow.CreateEx(L"corehost", nullptr, CRect(0, 0, 1600, 1000));
  return &mainWindow;
}

void QShowControlBar(QControlBar* bar) {
  kvqhost::RecordCall(L"QShowControlBar");
  if (bar) bar->ShowWindow(SW_SHOW);
}

void QCloseWindow(QControlBar* bar) {
  kvqhost::RecordCall(L"QCloseWindow");
  if (bar) bar->ShowWindow(SW_HIDE);
}

void QDockUnmanagedPane(QControlBar* bar) {
  kvqhost::RecordCall(L"QDockUnmanagedPane");
  if (bar) bar->SetDocked(true);
}

namespace kvqhost {
void SetBuildingCodeType(int codeType) { State().buildingCodeType = codeType; }
void SetCurrentRibbonLabel(const std::wstring& label) { State().ribbonLabel = label; }
const FlashTip& CurrentFlashTip() { return State().flashTip; }
const std::vector<std::wstring>& Toolbars() { return State().toolbars; }
int MonitorSectionDepth() { return State().monitorSection; }
}  // namespace kvqhost
