#pragma once
// Headless MFC windows: a window exists between its creation and its destruction, has a title, a
// rectangle (in one coordinate system for all windows) and a visible flag, and receives the
// creation and resizing notifications the module handles.
#include "mfc/CString.h"
#include "win/WinTypes.h"

#include <functional>

struct CPoint {
  int x = 0, y = 0;
  CPoint() = default;
  CPoint(int px, int py) : x(px), y(py) {}
  friend bool operator==(const CPoint&, const CPoint&) = default;
};

struct CRect {
  int left = 0, top = 0, right = 0, bottom = 0;
  CRect() = default;
  CRect(int l, int t, int r, int b) : left(l), top(t), right(r), bottom(b) {}
  int Width() const { return right - left; }
  int Height() const { return bottom - top; }
  bool PtInRect(CPoint p) const { return p.x >= left && p.x < right && p.y >= top && p.y < bottom; }
  friend bool operator==(const CRect&, const CRect&) = default;
};

// The screen the headless windows stand on.
inline const CRect kScreenRect{0, 0, 1920, 1080};

constexpr int SW_HIDE = 0;
constexpr int SW_SHOWNORMAL = 1;
constexpr int SW_SHOW = 5;

class CWnd {
 public:
  CWnd();
  virtual ~CWnd();
  CWnd(const CWnd&) = delete;
  CWnd& operator=(const CWnd&) = delete;

  // Makes the window (runs OnCreate); FALSE, and no window, when OnCreate answers -1.
  BOOL CreateEx(const wchar_t* title, CWnd* parent, const CRect& rect);
  virtual BOOL DestroyWindow();
  HWND GetSafeHwnd() const { return m_hWnd; }
  CWnd* GetParent() const { return parent_; }

  BOOL ShowWindow(int command);
  BOOL IsWindowVisible() const { return m_hWnd && visible_; }
  void GetWindowRect(CRect* rect) const;
  void GetClientRect(CRect* rect) const;
  // Moves and sizes the window; a change of size sends OnSize.
  void MoveWindow(int x, int y, int width, int height, BOOL repaint = TRUE);
  void MoveWindow(const CRect& rect, BOOL repaint = TRUE);
  // Moves the window, its size kept, to the middle of the screen (kScreenRect).
  void CenterWindow();
  void SetWindowText(const wchar_t* text) { title_ = text ? text : L""; }
  void GetWindowText(CString& text) const { text = title_; }
  // Paints the window now (OnPaint) when it exists and is shown.
  void UpdateWindow() {
    ++paints_;
    if (m_hWnd && visible_) OnPaint();
  }
  void Invalidate(BOOL = TRUE) { ++paints_; }
  int paintCount() const { return paints_; }

  HWND m_hWnd = nullptr;

 protected:
  // Dialog windows say so to the creation hooks (the system dialog class).
  virtual bool IsDialogWindow() const { return false; }

  // Creation notification: -1 refuses the window.
  virtual int OnCreate();
  virtual void OnSize(UINT type, int cx, int cy);
  // The window was shown or hidden.
  virtual void OnShowWindow(BOOL) {}
  virtual void OnPaint() {}

 private:
  HWND__ handle_{};
  CWnd* parent_ = nullptr;
  std::wstring title_;
  CRect rect_;
  bool visible_ = false;
  int paints_ = 0;
};

// Hooks on the creation of windows (as a thread's CBT hook sees it): each installed hook is called
// when a window is being made, before its creation notification, and is removed when it answers
// true. Answers a handle for RemoveWindowCreationHook.
using WindowCreationHook = std::function<bool(CWnd& window, bool isDialog)>;
int InstallWindowCreationHook(WindowCreationHook hook);
void RemoveWindowCreationHook(int handle);
bool IsWindowCreationHookInstalled(int handle);
int InstalledWindowCreationHooks();
