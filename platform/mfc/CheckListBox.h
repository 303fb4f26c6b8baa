#pragma once
// A headless list box with a check box before each item (0 clear, 1 ticked, 2 indeterminate).
#include "mfc/Window.h"

#include <cstdint>
#include <string>
#include <vector>

class CCheckListBox : public CWnd {
 public:
  // Makes the control as a child of the parent; in a dialog it is found by its id (GetDlgItem).
  BOOL Create(DWORD style, const CRect& rect, CWnd* parent, UINT id);
  UINT GetDlgCtrlID() const { return id_; }

  // Adds an item, clear, at the end; answers its index.
  int AddString(const wchar_t* text);
  void ResetContent() { items_.clear(); }
  int GetCount() const { return static_cast<int>(items_.size()); }
  // The item's text; empty for an index the list does not have.
  void GetText(int index, CString& text) const;
  // -1 for an index the list does not have (nothing changes).
  int SetCheck(int index, int check);
  int GetCheck(int index) const;
  // The number kept with an item; -1 (LB_ERR) for an index the list does not have.
  int SetItemData(int index, std::intptr_t data);
  std::intptr_t GetItemData(int index) const;

 private:
  struct Item {
    std::wstring text;
    int check = 0;
    std::intptr_t data = 0;
  };
  UINT id_ = 0;
  std::vector<Item> items_;
};
