#pragma once
// The host's docking library: a control bar docks or floats one panel window (a QManagerWnd).
#include "mfc/Window.h"

class QManagerWnd;

class QControlBar : public CWnd {
 public:
  BOOL Create(const wchar_t* title, CWnd* parent, int style, int dock, int options);
  void SetWndManager(QManagerWnd* panel) { panel_ = panel; }
  QManagerWnd* wndManager() const { return panel_; }
  // The bar's size when it floats free; its panel window takes it.
  void SetFreeSize(int width, int height);
  void SetFloatingWindowRect(const CRect& rect) { floating_ = rect; }
  CPoint freeSize() const { return freeSize_; }
  const CRect& floatingRect() const { return floating_; }
  // The docking library's own numbers for a docked bar: its integer setting and zonal stamp.
  void SetBarSetting(int setting) { setting_ = setting; }
  int barSetting() const { return setting_; }
  void SetZonalStamp(int stamp) { stamp_ = stamp; }
  int zonalStamp() const { return stamp_; }
  // Docked in the host's frame (QDockUnmanagedPane) rather than floating.
  void SetDocked(bool docked) { docked_ = docked; }
  bool docked() const { return docked_; }

 private:
  QManagerWnd* panel_ = nullptr;
  CPoint freeSize_;
  CRect floating_;
  int setting_ = 0;
  int stamp_ = 0;
  bool docked_ = false;
};

// The base window of docked panels: made without a size, it takes the size its bar gives it.
class QManagerWnd : public CWnd {
 public:
  BOOL Create(const wchar_t* title, QControlBar* bar, int style, int dock, int options);
  virtual const wchar_t* GetIcon() const { return L""; }
  // The two zone queries the docking library asks of a panel after its icon.
  virtual int ZoneMaskA() const { return 0; }
  virtual int ZoneMaskB() const { return 0; }
};
