#pragma once
// The host's docking library: a control bar docks or floats one panel window (a QManagerWnd).
#include "mfc/Window.h"

class QManagerWnd;

class QControlBar : public CWnd {
 public:
  BOOL Create(const wchar_t* title, CWnd* parent, int style, int dock, int options);
  void SetWndManager(QManagerWnd* panel) { panel_ = panel; }
  QManagerWnd* wndManager() const { return panel_; }
  void SetFreeSize(int width, int height) { freeSize_ = CPoint(width, height); }
  void SetFloatingWindowRect(const CRect& rect) { floating_ = rect; }
  CPoint freeSize() const { return freeSize_; }
  const CRect& floatingRect() const { return floating_; }

 private:
  QManagerWnd* panel_ = nullptr;
  CPoint freeSize_;
  CRect floating_;
};

// The base window of docked panels.
class QManagerWnd : public CWnd {
 public:
  BOOL Create(const wchar_t* title, QControlBar* bar, int style, int dock, int options);
  virtual const wchar_t* GetIcon() const { return L""; }
  // The two settings after GetIcon in the panel's table (its docking zones).
  virtual int DockZones() const { return 0; }
  virtual int FloatZones() const { return 0; }
};
