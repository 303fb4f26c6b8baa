#include "mfc/TreeCtrl.h"

#include <algorithm>

struct TreeItem {
  std::wstring text;
  HTREEITEM parent = nullptr;
  std::vector<HTREEITEM> children;
  UINT state = 0;
  std::uintptr_t data = 0;
};

HTREEITEM TviLast() {
  static TreeItem last;
  return &last;
}

HTREEITEM TviFirst() {
  static TreeItem first;
  return &first;
}

CTreeCtrl::CTreeCtrl() = default;
CTreeCtrl::~CTreeCtrl() = default;

HTREEITEM CTreeCtrl::InsertItem(const wchar_t* text, HTREEITEM parent, HTREEITEM after) {
  auto item = std::make_unique<TreeItem>();
  item->text = text ? text : L"";
  item->parent = parent;
  item->state = INDEXTOSTATEIMAGEMASK(1);
  HTREEITEM handle = item.get();
  auto& siblings = parent ? parent->children : roots_;
  if (after == TVI_FIRST) {
    siblings.insert(siblings.begin(), handle);
  } else {
    auto place = std::find(siblings.begin(), siblings.end(), after);
    siblings.insert(place == siblings.end() ? siblings.end() : place + 1, handle);
  }
  items_.push_back(std::move(item));
  return handle;
}

BOOL CTreeCtrl::DeleteAllItems() {
  roots_.clear();
  items_.clear();
  selected_ = nullptr;
  return TRUE;
}

BOOL CTreeCtrl::DeleteItem(HTREEITEM item) {
  if (!item) return FALSE;
  auto& siblings = item->parent ? item->parent->children : roots_;
  siblings.erase(std::remove(siblings.begin(), siblings.end(), item), siblings.end());
  std::vector<HTREEITEM> doomed{item};
  for (std::size_t k = 0; k < doomed.size(); ++k)
    doomed.insert(doomed.end(), doomed[k]->children.begin(), doomed[k]->children.end());
  for (HTREEITEM gone : doomed) {
    if (gone == selected_) selected_ = nullptr;
    std::erase_if(items_, [gone](const std::unique_ptr<TreeItem>& held) { return held.get() == gone; });
  }
  return TRUE;
}

BOOL CTreeCtrl::GetCursorPoint(CPoint* point) const {
  if (!cursorOver_ || !point) return FALSE;
  *point = cursor_;
  return TRUE;
}

HTREEITEM CTreeCtrl::GetRootItem() const { return roots_.empty() ? nullptr : roots_.front(); }

HTREEITEM CTreeCtrl::FindItemByPath(const std::wstring& path) const {
  HTREEITEM parent = TVI_ROOT;
  for (std::size_t from = 0;;) {
    const std::size_t slash = path.find(L'/', from);
    const std::wstring text = path.substr(from, slash == std::wstring::npos ? std::wstring::npos : slash - from);
    HTREEITEM item = GetChildItem(parent);
    while (item && GetItemText(item).str() != text) item = GetNextSiblingItem(item);
    if (!item || slash == std::wstring::npos) return item;
    parent = item;
    from = slash + 1;
  }
}

HTREEITEM CTreeCtrl::GetChildItem(HTREEITEM item) const {
  const auto& children = item ? item->children : roots_;
  return children.empty() ? nullptr : children.front();
}

HTREEITEM CTreeCtrl::GetNextSiblingItem(HTREEITEM item) const {
  if (!item) return nullptr;
  const auto& siblings = item->parent ? item->parent->children : roots_;
  auto it = std::find(siblings.begin(), siblings.end(), item);
  return it == siblings.end() || it + 1 == siblings.end() ? nullptr : *(it + 1);
}

HTREEITEM CTreeCtrl::GetParentItem(HTREEITEM item) const { return item ? item->parent : nullptr; }
CString CTreeCtrl::GetItemText(HTREEITEM item) const { return item ? CString(item->text) : CString(); }

BOOL CTreeCtrl::SetItemData(HTREEITEM item, std::uintptr_t data) {
  if (!item) return FALSE;
  item->data = data;
  return TRUE;
}

std::uintptr_t CTreeCtrl::GetItemData(HTREEITEM item) const { return item ? item->data : 0; }

UINT CTreeCtrl::GetItemState(HTREEITEM item, UINT mask) const { return item ? item->state & mask : 0; }

BOOL CTreeCtrl::SetItemState(HTREEITEM item, UINT state, UINT mask) {
  if (!item) return FALSE;
  const UINT old = item->state;
  item->state = (item->state & ~mask) | (state & mask);
  if (itemChanged_ && ((old ^ item->state) & TVIS_STATEIMAGEMASK)) itemChanged_(item, old, item->state);
  return TRUE;
}

BOOL CTreeCtrl::GetCheck(HTREEITEM item) const { return (GetItemState(item, TVIS_STATEIMAGEMASK) >> 12) == 2; }

BOOL CTreeCtrl::SetCheck(HTREEITEM item, BOOL check) {
  return SetItemState(item, INDEXTOSTATEIMAGEMASK(check ? 2 : 1), TVIS_STATEIMAGEMASK);
}

BOOL CTreeCtrl::Expand(HTREEITEM item, UINT code) {
  if (!item) return FALSE;
  bool expanded = item->state & TVIS_EXPANDED;
  bool expand = code == TVE_EXPAND || (code == TVE_TOGGLE && !expanded);
  SetItemState(item, expand ? TVIS_EXPANDED : 0, TVIS_EXPANDED);
  return TRUE;
}

BOOL CTreeCtrl::SelectItem(HTREEITEM item) {
  if (selected_) selected_->state &= ~TVIS_SELECTED;
  selected_ = item;
  if (item) item->state |= TVIS_SELECTED;
  return TRUE;
}

int CTreeCtrl::Depth(HTREEITEM item) const {
  int depth = 0;
  for (HTREEITEM p = item ? item->parent : nullptr; p; p = p->parent) ++depth;
  return depth;
}

std::vector<HTREEITEM> CTreeCtrl::VisibleRows() const {
  std::vector<HTREEITEM> rows;
  std::vector<HTREEITEM> pending(roots_.rbegin(), roots_.rend());
  while (!pending.empty()) {
    HTREEITEM item = pending.back();
    pending.pop_back();
    rows.push_back(item);
    if (item->state & TVIS_EXPANDED) pending.insert(pending.end(), item->children.rbegin(), item->children.rend());
  }
  return rows;
}

BOOL CTreeCtrl::GetItemRect(HTREEITEM item, CRect* rect, BOOL textOnly) const {
  auto rows = VisibleRows();
  auto it = std::find(rows.begin(), rows.end(), item);
  if (it == rows.end() || !rect) return FALSE;
  int top = static_cast<int>(it - rows.begin()) * kRowHeight;
  if (!textOnly) {
    CRect client;
    GetClientRect(&client);
    *rect = CRect(0, top, std::max(client.Width(), 1000), top + kRowHeight);
    return TRUE;
  }
  int left = Depth(item) * kIndent + kStateIconWidth;
  *rect = CRect(left, top, left + kCharWidth * static_cast<int>(item->text.size()), top + kRowHeight);
  return TRUE;
}

CRect CTreeCtrl::StateIconRect(HTREEITEM item) const {
  CRect row;
  if (!GetItemRect(item, &row, FALSE)) return CRect();
  int left = Depth(item) * kIndent;
  return CRect(left, row.top, left + kStateIconWidth, row.bottom);
}

HTREEITEM CTreeCtrl::HitTest(CPoint point, UINT* flags) const {
  auto rows = VisibleRows();
  UINT where = TVHT_NOWHERE;
  HTREEITEM hit = nullptr;
  if (point.y >= 0 && point.x >= 0 && point.y / kRowHeight < static_cast<int>(rows.size())) {
    hit = rows[static_cast<size_t>(point.y / kRowHeight)];
    CRect label;
    GetItemRect(hit, &label, TRUE);
    if (StateIconRect(hit).PtInRect(point))
      where = TVHT_ONITEMSTATEICON;
    else if (point.x < StateIconRect(hit).left)
      where = TVHT_ONITEMINDENT;
    else if (point.x < label.right)
      where = TVHT_ONITEMLABEL;
    else
      where = TVHT_ONITEMRIGHT;
  }
  if (flags) *flags = where;
  return where & (TVHT_ONITEM | TVHT_ONITEMINDENT | TVHT_ONITEMRIGHT) ? hit : nullptr;
}

void CTreeCtrl::OnLButtonDown(UINT, CPoint point) {
  UINT where = 0;
  HTREEITEM item = HitTest(point, &where);
  if (!item) return;
  SelectItem(item);
  if (where & TVHT_ONITEMSTATEICON) SetCheck(item, !GetCheck(item));
}
