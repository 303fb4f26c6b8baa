#include "services/FolderTreeCtrl.h"

namespace {

constexpr UINT kUnchecked = 1;
constexpr UINT kChecked = 2;

UINT StateImage(const CTreeCtrl& tree, HTREEITEM item) { return tree.GetItemState(item, TVIS_STATEIMAGEMASK) >> 12; }

bool IsUnchecked(const CFolderTreeCtrl& tree, HTREEITEM item) { return StateImage(tree, item) == kUnchecked; }
bool IsBold(const CFolderTreeCtrl& tree, HTREEITEM item) { return tree.GetItemState(item, TVIS_BOLD) != 0; }

}  // namespace

CFolderTreeCtrl::CFolderTreeCtrl() = default;
CFolderTreeCtrl::~CFolderTreeCtrl() = default;

void CFolderTreeCtrl::SetCheckAndBold(HTREEITEM item, bool check) {
  SetItemState(item, INDEXTOSTATEIMAGEMASK(check ? kChecked : kUnchecked), TVIS_STATEIMAGEMASK);
  SetItemState(item, check ? TVIS_BOLD : 0, TVIS_BOLD);
}

void CFolderTreeCtrl::SetSubtree(HTREEITEM item, bool check) {
  SetCheckAndBold(item, check);
  for (HTREEITEM child = GetChildItem(item); child; child = GetNextSiblingItem(child)) SetSubtree(child, check);
}

bool CFolderTreeCtrl::AnyChild(HTREEITEM item, bool (*test)(const CFolderTreeCtrl&, HTREEITEM)) const {
  for (HTREEITEM child = GetChildItem(item); child; child = GetNextSiblingItem(child))
    if (test(*this, child)) return true;
  return false;
}

void CFolderTreeCtrl::OnLButtonDown(UINT, CPoint point) {
  UINT where = 0;
  HTREEITEM item = HitTest(point, &where);
  if (!item) return;
  SelectItem(item);
  if (!(where & TVHT_ONITEMSTATEICON)) {
    Expand(item, TVE_TOGGLE);
    return;
  }
  SetSubtree(item, StateImage(*this, item) == kUnchecked);
  for (HTREEITEM parent = GetParentItem(item); parent; parent = GetParentItem(parent))
    SetCheckAndBold(parent, !AnyChild(parent, IsUnchecked));
  for (HTREEITEM parent = GetParentItem(item); parent; parent = GetParentItem(parent))
    SetItemState(parent, AnyChild(parent, IsBold) ? TVIS_BOLD : 0, TVIS_BOLD);
}
