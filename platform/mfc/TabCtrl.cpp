#include "mfc/TabCtrl.h"

#include "mfc/Dialog.h"

BOOL CTabCtrl::Create(DWORD, const CRect& rect, CWnd* parent, UINT id) {
  if (!CreateChildControl(*this, parent, rect, id)) return FALSE;
  id_ = id;
  return TRUE;
}

int CTabCtrl::InsertItem(int index, const wchar_t* text) {
  if (index < 0) return -1;
  if (index > GetItemCount()) index = GetItemCount();
  tabs_.insert(tabs_.begin() + index, text ? text : L"");
  if (selected_ < 0)
    selected_ = 0;
  else if (index <= selected_)
    ++selected_;
  return index;
}

CString CTabCtrl::GetItemText(int index) const {
  return index >= 0 && index < GetItemCount() ? CString(tabs_[static_cast<size_t>(index)].c_str()) : CString();
}

int CTabCtrl::SetCurSel(int index) {
  if (index < 0 || index >= GetItemCount()) return -1;
  const int before = selected_;
  selected_ = index;
  return before;
}
