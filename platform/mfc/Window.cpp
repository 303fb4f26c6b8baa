#include "mfc/Window.h"

#include "core/ProcessState.h"

#include <map>

namespace {
struct HookTable {
  std::map<int, WindowCreationHook> hooks;
  int next = 1;
};
HookTable& Hooks() {
  static HookTable table;
  return table;
}

const kvq::core::ResetRegistration kResetHooks(L"window hooks", kvq::core::ResetOrder::kPlatform,
                                               [] { Hooks().hooks.clear(); });

void RunCreationHooks(CWnd& window, bool isDialog) {
  auto hooks = Hooks().hooks;  // a hook may remove others
  for (auto& [handle, hook] : hooks)
    if (Hooks().hooks.count(handle) && hook(window, isDialog)) Hooks().hooks.erase(handle);
}
}  // namespace

int InstallWindowCreationHook(WindowCreationHook hook) {
  int handle = Hooks().next++;
  Hooks().hooks.emplace(handle, std::move(hook));
  return handle;
}
void RemoveWindowCreationHook(int handle) { Hooks().hooks.erase(handle); }
bool IsWindowCreationHookInstalled(int handle) { return Hooks().hooks.count(handle) > 0; }
int InstalledWindowCreationHooks() { return static_cast<int>(Hooks().hooks.size()); }

CWnd::CWnd() = default;
CWnd::~CWnd() = default;

BOOL CWnd::CreateEx(const wchar_t* title, CWnd* parent, const CRect& rect) {
  if (m_hWnd) return FALSE;
  parent_ = parent;
  title_ = title ? title : L"";
  rect_ = rect;
  m_hWnd = &handle_;
  RunCreationHooks(*this, IsDialogWindow());
  if (OnCreate() == -1) {
    m_hWnd = nullptr;
    return FALSE;
  }
  return TRUE;
}

BOOL CWnd::DestroyWindow() {
  if (!m_hWnd) return FALSE;
  m_hWnd = nullptr;
  visible_ = false;
  return TRUE;
}

BOOL CWnd::ShowWindow(int command) {
  BOOL wasVisible = IsWindowVisible();
  if (!m_hWnd) return wasVisible;
  visible_ = command != SW_HIDE;
  if (visible_ != (wasVisible != FALSE)) OnShowWindow(visible_);
  return wasVisible;
}

void CWnd::GetWindowRect(CRect* rect) const {
  if (rect) *rect = rect_;
}

void CWnd::GetClientRect(CRect* rect) const {
  if (rect) *rect = CRect(0, 0, rect_.Width(), rect_.Height());
}

void CWnd::MoveWindow(int x, int y, int width, int height, BOOL repaint) {
  bool resized = width != rect_.Width() || height != rect_.Height();
  rect_ = CRect(x, y, x + width, y + height);
  if (repaint) ++paints_;
  if (resized && m_hWnd) OnSize(0, width, height);
}

void CWnd::MoveWindow(const CRect& rect, BOOL repaint) {
  MoveWindow(rect.left, rect.top, rect.Width(), rect.Height(), repaint);
}

void CWnd::CenterWindow() {
  MoveWindow((kScreenRect.Width() - rect_.Width()) / 2, (kScreenRect.Height() - rect_.Height()) / 2, rect_.Width(),
             rect_.Height());
}

int CWnd::OnCreate() { return 0; }
void CWnd::OnSize(UINT, int, int) {}
