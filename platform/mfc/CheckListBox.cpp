#include "mfc/CheckListBox.h"

#include "mfc/Dialog.h"

BOOL CCheckListBox::Create(DWORD, const CRect& rect, CWnd* parent, UINT id) {
  if (!CreateChildControl(*this, parent, rect, id)) return FALSE;
  id_ = id;
  return TRUE;
}

int CCheckListBox::AddString(const wchar_t* text) {
  items_.push_back({text ? text : L"", 0, 0});
  return GetCount() - 1;
}

void CCheckListBox::GetText(int index, CString& text) const {
  text = index >= 0 && index < GetCount() ? items_[static_cast<size_t>(index)].text.c_str() : L"";
}

int CCheckListBox::SetCheck(int index, int check) {
  if (index < 0 || index >= GetCount()) return -1;
  items_[static_cast<size_t>(index)].check = check;
  return 0;
}

int CCheckListBox::GetCheck(int index) const {
  return index >= 0 && index < GetCount() ? items_[static_cast<size_t>(index)].check : -1;
}

int CCheckListBox::SetItemData(int index, std::intptr_t data) {
  if (index < 0 || index >= GetCount()) return -1;
  items_[static_cast<size_t>(index)].data = data;
  return 0;
}

std::intptr_t CCheckListBox::GetItemData(int index) const {
  return index >= 0 && index < GetCount() ? items_[static_cast<size_t>(index)].data : -1;
}
