#include "host/Docking.h"

BOOL QControlBar::Create(const wchar_t* title, CWnd* parent, int, int, int) {
  return CreateEx(title, parent, CRect(0, 0, 300, 300));
}

BOOL QManagerWnd::Create(const wchar_t* title, QControlBar* bar, int, int, int) {
  // A panel window is shown inside its bar: the bar shows and hides the panel.
  if (!CreateEx(title, bar, CRect())) return FALSE;
  ShowWindow(SW_SHOW);
  return TRUE;
}

void QControlBar::SetFreeSize(int width, int height) {
  freeSize_ = CPoint(width, height);
  if (panel_ && panel_->GetSafeHwnd()) panel_->MoveWindow(0, 0, width, height);
}
