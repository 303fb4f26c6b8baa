#include "mfc/PropertyGridCtrl.h"

#include "mfc/Dialog.h"

#include <algorithm>

bool CMFCPropertyGridProperty::Offers(const CString& text) const {
  return std::find(options.begin(), options.end(), text) != options.end();
}

BOOL CMFCPropertyGridCtrl::Create(const CRect& rect, CWnd* parent, UINT id) {
  if (!CreateChildControl(*this, parent, rect, id)) return FALSE;
  ShowWindow(SW_SHOW);
  return TRUE;
}

void CMFCPropertyGridCtrl::RemoveAll() {
  rows_.clear();
  selected_ = -1;
}

int CMFCPropertyGridCtrl::AddProperty(CMFCPropertyGridProperty row) {
  row.initial = row.value;
  rows_.push_back(std::move(row));
  return GetPropertyCount() - 1;
}

int CMFCPropertyGridCtrl::FindProperty(const CString& name) const {
  for (size_t i = 0; i < rows_.size(); ++i)
    if (rows_[i].name == name) return static_cast<int>(i);
  return -1;
}

void CMFCPropertyGridCtrl::EnableHeaderCtrl(bool enable, const CString& nameCaption, const CString& valueCaption) {
  header_ = enable;
  nameCaption_ = nameCaption;
  valueCaption_ = valueCaption;
}

void CMFCPropertyGridCtrl::NotifyPropertyChanged(int row) const {
  if (changed_) changed_(row);
}
