// The load-sketch dialog and its drawing view.
#include "diagrams/LoadSketchWindow.h"

#include "diagrams/SwitchPanel.h"
#include "host/CommandFunc.h"
#include "host/DrawingViews.h"
#include "host/GraphicFunc.h"
#include "resources/StringTable.h"
#include "resources/strings/DiagramStringIds.h"

namespace {

// The 3D display settings the sketch view wants: plan rendering on the host's third engine.
constexpr int kSketchRenderMode = 1;
constexpr int kSketchRenderSDK = 3;
constexpr int kSketchDisplayMode = 1;
// The kind of engine the view is registered with.
constexpr int kSketchEngineKind = 2;
constexpr UINT kEnterKey = 0x0D;
constexpr UINT kSetFocusMessage = 0x0007;
constexpr UINT kKillFocusMessage = 0x0008;
constexpr UINT kPaintMessage = 0x000F;
constexpr UINT kSizeMessage = 0x0005;

// Applies a wanted setting when it is set and differs from the one in force, remembering the one
// replaced; otherwise nothing is remembered.
void ApplyWanted(int wanted, int current, int& saved, void (*apply)(int)) {
  if (wanted != 0 && wanted != current) {
    saved = current;
    apply(wanted);
  } else {
    saved = 0;
  }
}

void RestoreSaved(int& saved, void (*apply)(int)) {
  if (saved == 0) return;
  apply(saved);
  saved = 0;
}

LPARAM PackWords(int high, int low) {
  return static_cast<LPARAM>((static_cast<std::uint32_t>(high & 0xFFFF) << 16) |
                             static_cast<std::uint32_t>(low & 0xFFFF));
}

}  // namespace

vwiShowWnd::~vwiShowWnd() { vwiShowWnd::DestroyWindow(); }

bool vwiShowWnd::IsCurrentView() const {
  return GetSafeHwnd() && CommandFunc::GetCurrentDrawingView() == GetSafeHwnd();
}

void vwiShowWnd::SetWantedRenderMode(int mode) {
  if (mode == wantedRenderMode) return;
  wantedRenderMode = mode;
  if (mode != 0 && IsCurrentView()) GraphicFunc::SetQ3dRendMode(mode);
}

void vwiShowWnd::SetWantedRenderSDK(int sdk) {
  if (sdk == wantedRenderSDK) return;
  wantedRenderSDK = sdk;
  if (sdk != 0 && IsCurrentView()) GraphicFunc::SetQ3dRenderSDK(sdk);
}

void vwiShowWnd::SetWantedDisplayMode(int mode) {
  if (mode == wantedDisplayMode) return;
  wantedDisplayMode = mode;
  if (mode != 0 && IsCurrentView()) GraphicFunc::SetQ3dDisplayMode(mode);
}

int vwiShowWnd::AttachView() {
  if (!GetSafeHwnd()) return 0;
  if (viewAttached == 0 &&
      CommandFunc::InitializeDrawingViewWithEngine(GetSafeHwnd(), engineParam, kSketchEngineKind) == 0)
    viewAttached = 1;
  return 1;
}

void vwiShowWnd::EnterView() {
  if (!GetSafeHwnd() || viewAttached == 0 || IsCurrentView()) return;
  const int renderMode = GraphicFunc::GetQ3dRendMode();
  const int renderSDK = GraphicFunc::GetQ3dRenderSDK();
  const int displayMode = GraphicFunc::GetQ3dDisplayMode();
  const HWND previous = CommandFunc::GetCurrentDrawingView();
  CommandFunc::SetCurrentDrawingView(GetSafeHwnd());
  if (!IsCurrentView()) {
    if (CommandFunc::GetCurrentDrawingView() != previous) CommandFunc::SetCurrentDrawingView(previous);
    return;
  }
  ApplyWanted(wantedRenderMode, renderMode, savedRenderMode, GraphicFunc::SetQ3dRendMode);
  ApplyWanted(wantedRenderSDK, renderSDK, savedRenderSDK, GraphicFunc::SetQ3dRenderSDK);
  ApplyWanted(wantedDisplayMode, displayMode, savedDisplayMode, GraphicFunc::SetQ3dDisplayMode);
}

void vwiShowWnd::RestoreSavedSettings() {
  RestoreSaved(savedRenderMode, GraphicFunc::SetQ3dRendMode);
  RestoreSaved(savedRenderSDK, GraphicFunc::SetQ3dRenderSDK);
  RestoreSaved(savedDisplayMode, GraphicFunc::SetQ3dDisplayMode);
}

void vwiShowWnd::LeaveView() {
  if (IsCurrentView()) CommandFunc::SetCurrentDrawingView(CommandFunc::GetMainDrawingView());
  RestoreSavedSettings();
}

void vwiShowWnd::ReleaseView() {
  if (viewAttached == 0) return;
  if (IsCurrentView()) CommandFunc::SetCurrentDrawingView(CommandFunc::GetMainDrawingView());
  CommandFunc::ReleaseDrawingView(GetSafeHwnd());
  RestoreSavedSettings();
  busy = 0;
  viewAttached = 0;
}

BOOL vwiShowWnd::DestroyWindow() {
  if (!GetSafeHwnd()) return FALSE;
  ReleaseView();
  return CWnd::DestroyWindow();
}

bool vwiShowWnd::Offered(UINT message, WPARAM wParam, LPARAM lParam) {
  return viewAttached == 0 || CommandFunc::OnDrawingViewMessage(GetSafeHwnd(), message, wParam, lParam) != 0;
}

void vwiShowWnd::OnSetFocus() {
  if (Offered(kSetFocusMessage, 0, 0)) EnterView();
}

void vwiShowWnd::OnKillFocus() {
  if (Offered(kKillFocusMessage, 0, 0) && viewAttached != 0 && GetSafeHwnd()) LeaveView();
}

void vwiShowWnd::RunViewCommand(const wchar_t* name) {
  if (!IsCurrentView() || busy != 0) return;
  busy = 1;
  CommandFunc::RunCommand(name);
  busy = 0;
}

void vwiShowWnd::RunViewCommand(const wchar_t* name, int first, int second) {
  if (!IsCurrentView() || busy != 0) return;
  busy = 1;
  CommandFunc::RunCommand(name, first, second);
  busy = 0;
}

void vwiShowWnd::OnKeyDown(UINT key) {
  if (!Offered(kKeyDown, key, 0)) return;
  if (key == 'F') RunViewCommand(L"FrontView");
  if (key == 'L') RunViewCommand(L"LeftView");
  if (key == 'T') RunViewCommand(L"TopView");
}

void vwiShowWnd::OnLButtonDown() {
  if (!Offered(kLeftButtonDown, 0, 0)) return;
  OnSetFocus();
  RunViewCommand(L"orbit", 1, 1);
}

void vwiShowWnd::OnMButtonDown(UINT keyFlags) {
  if (!Offered(kMiddleButtonDown, keyFlags, 0)) return;
  OnSetFocus();
  if (keyFlags & kControlKey)
    RunViewCommand(L"orbit", 1, 1);
  else
    RunViewCommand(L"PanView", 0, 0);
}

void vwiShowWnd::OnMouseWheel(short delta, UINT keyFlags, CPoint cursor) {
  const LPARAM wheel = PackWords(delta, static_cast<int>(keyFlags));
  const LPARAM where = PackWords(cursor.y, cursor.x);
  if (!Offered(kMouseWheel, static_cast<WPARAM>(wheel), where)) return;
  RunViewCommand(L"ZoomView", static_cast<int>(wheel), static_cast<int>(where));
}

void vwiShowWnd::OnMouseMove() {
  if (!Offered(kMouseMove, 0, 0) || mouseTracking != 0) return;
  // The request for hover and leave notices (hover time 268435456 ms, in effect never); the host
  // grants it.
  mouseTracking = 1;
  OnSetFocus();
}

void vwiShowWnd::OnMouseHover() {
  if (Offered(kMouseHover, 0, 0)) mouseTracking = 0;
}

void vwiShowWnd::OnMouseLeave() {
  if (Offered(kMouseLeave, 0, 0)) mouseTracking = 0;
}

CRect vwiShowWnd::ClientSize() const {
  CRect client;
  GetClientRect(&client);
  return client;
}

// The sketch is drawn at the first paint only; later paints let the host repaint what it holds.
void vwiShowWnd::OnPaint() {
  if (!Offered(kPaintMessage, 0, 0)) return;
  if (!IsWindowVisible() || viewAttached == 0 || busy != 0 || !IsCurrentView()) return;
  busy = 1;
  if (redrawInterface && redrawInterface->needsRedraw != 0) {
    CommandFunc::SetCursorType(1);
    const CRect client = ClientSize();
    CommandFunc::OnDrawingVewSize(GetSafeHwnd(), 0, 0, client.Width(), client.Height());
    redrawInterface->Redraw();
    redrawInterface->needsRedraw = 0;
    CommandFunc::ResumeCursorType(1);
  }
  CommandFunc::OnDrawingViewPaint(GetSafeHwnd());
  busy = 0;
}

void vwiShowWnd::OnSize(UINT type, int cx, int cy) {
  if (!Offered(kSizeMessage, type, PackWords(cy, cx))) return;
  CWnd::OnSize(type, cx, cy);
  if (busy != 0 || !GetSafeHwnd()) return;
  if (type == kSizeMinimized || type == kSizeMaxHide || cx == 0 || cy == 0) {
    if (IsCurrentView()) LeaveView();
    return;
  }
  if (viewAttached != 0 && IsCurrentView()) CommandFunc::OnDrawingVewSize(GetSafeHwnd(), 0, 0, cx, cy);
}

BOOL CDlgLoadSketch::OnInitDialog() {
  CDialog::OnInitDialog();
  SetWindowText(LoadResString(kStrSketchCaption));
  OnButton(kCloseButton, [this] {
    CommandFunc::KillDrawingViewFocus();
    OnCancel();
  });
  // Without its own view the dialog draws nothing and leaves the current view alone.
  if (!view_.CreateEx(L"", this, CRect(0, 0, kViewWidth, kViewHeight))) return TRUE;
  AttachControl(kViewControl, &view_);
  view_.ShowWindow(SW_SHOW);
  view_.SetWantedRenderMode(kSketchRenderMode);
  view_.SetWantedRenderSDK(kSketchRenderSDK);
  view_.SetWantedDisplayMode(kSketchDisplayMode);
  view_.AttachView();
  CommandFunc::SetCurrentDrawingView(view_.GetSafeHwnd());
  CommandFunc::RunCommand(L"_clax");
  OnButton(kExportButton, [this] {
    CommandFunc::SetCurrentDrawingView(view_.GetSafeHwnd());
    CommandFunc::RunCommand(L"_save");
  });
  // The dialog shows its view, which paints at once.
  view_.UpdateWindow();
  return TRUE;
}

void CDlgLoadSketch::CloseView() {
  view_.ReleaseView();
  view_.DestroyWindow();
}

void CDlgLoadSketch::OnCancel() {
  CloseView();
  EndDialog(IDCANCEL);
}

void CDlgLoadSketch::OnClose() {
  CommandFunc::KillDrawingViewFocus();
  CloseView();
  EndDialog(IDCANCEL);
}

bool CDlgLoadSketch::PreTranslateKeyDown(UINT key) { return key == kEnterKey; }

BOOL CDlgLoadSketch::DestroyWindow() {
  view_.DestroyWindow();
  return CDialog::DestroyWindow();
}
