#pragma once
// A headless tab control: its tabs' texts and the selected tab. The engineer's choice of a tab
// (a scripted "select:ID=N") notifies the dialog, which shows that tab's page.
#include "mfc/Window.h"

#include <vector>

class CTabCtrl : public CWnd {
 public:
  // Makes the control as a child of the parent; in a dialog it is found by its id (GetDlgItem).
  BOOL Create(DWORD style, const CRect& rect, CWnd* parent, UINT id);
  UINT GetDlgCtrlID() const { return id_; }

  // Inserts a tab before the index (at the end when beyond it); answers its index, -1 for a
  // negative one. The first tab inserted is selected.
  int InsertItem(int index, const wchar_t* text);
  int GetItemCount() const { return static_cast<int>(tabs_.size()); }
  CString GetItemText(int index) const;
  int GetCurSel() const { return selected_; }
  // Selects the tab without notifying anyone; answers the tab selected before, -1 (nothing
  // changes) for a tab the control does not have.
  int SetCurSel(int index);

 private:
  UINT id_ = 0;
  std::vector<std::wstring> tabs_;
  int selected_ = -1;
};
