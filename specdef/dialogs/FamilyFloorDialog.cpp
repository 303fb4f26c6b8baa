#include "specdef/dialogs/FamilyFloorDialog.h"

#include "resources/StringTable.h"

namespace kvq::specdef {

namespace {
constexpr UINT kUncheckedImage = 1;
constexpr UINT kCheckedImage = 2;
}  // namespace

FamilyFloorDialog::FamilyFloorDialog(UINT templateId, CWnd* parent) : CDialog(templateId, parent) {
  OnButton(kTreeAll, [this] { TickWholeTree(true); });
  OnButton(kTreeClear, [this] { TickWholeTree(false); });
  OnButton(kFloorsAll, [this] { floors_.TickAll(true); });
  OnButton(kFloorsClear, [this] { floors_.TickAll(false); });
}

BOOL FamilyFloorDialog::OnInitDialog() {
  CDialog::OnInitDialog();
  CreateChildControl(tree_, this, CRect(), kTree);
  floors_.Create(0, CRect(), this, kFloorList);
  return TRUE;
}

void FamilyFloorDialog::FillTree(const std::vector<TreeFamily>& families) {
  tree_.DeleteAllItems();
  for (const TreeFamily& family : families) {
    HTREEITEM root = tree_.InsertItem(LoadResString(family.text), TVI_ROOT, TVI_LAST);
    for (unsigned int property : family.properties) tree_.InsertItem(LoadResString(property), root, TVI_LAST);
    tree_.Expand(root, TVE_EXPAND);
  }
}

void FamilyFloorDialog::FillFloorList(const std::vector<int>& floors) { floors_.Fill(floors); }

void FamilyFloorDialog::TickWholeTree(bool tick) {
  const UINT state = INDEXTOSTATEIMAGEMASK(tick ? kCheckedImage : kUncheckedImage);
  for (HTREEITEM root = tree_.GetRootItem(); root; root = tree_.GetNextSiblingItem(root)) {
    tree_.SetItemState(root, state, TVIS_STATEIMAGEMASK);
    for (HTREEITEM child = tree_.GetChildItem(root); child; child = tree_.GetNextSiblingItem(child))
      tree_.SetItemState(child, state, TVIS_STATEIMAGEMASK);
  }
}

bool FamilyFloorDialog::ClickItemCheckBox(UINT control, const std::wstring& item) {
  if (control == kFloorList) return floors_.Click(item);
  if (control != kTree) return false;
  HTREEITEM found = tree_.FindItemByPath(item);
  if (!found) return false;
  // The click goes through the tree's own handling: a family takes its properties along, and a
  // family whose properties are all ticked becomes ticked.
  const CRect box = tree_.StateIconRect(found);
  tree_.ClickAt(CPoint(box.left + 1, box.top + 1));
  return true;
}

bool FamilyFloorDialog::SetTreeItemCheck(const std::wstring& item, int check) {
  HTREEITEM found = tree_.FindItemByPath(item);
  if (!found) return false;
  if ((tree_.GetCheck(found) != FALSE) != (check != 0)) ClickItemCheckBox(kTree, item);
  return true;
}

std::map<CString, std::vector<CString>> FamilyFloorDialog::TickedProperties() const {
  std::map<CString, std::vector<CString>> ticked;
  for (HTREEITEM root = tree_.GetRootItem(); root; root = tree_.GetNextSiblingItem(root)) {
    const CString family = tree_.GetItemText(root);
    if (tree_.GetCheck(root)) ticked[family];
    for (HTREEITEM child = tree_.GetChildItem(root); child; child = tree_.GetNextSiblingItem(child))
      if (tree_.GetCheck(child)) ticked[family].push_back(tree_.GetItemText(child));
  }
  return ticked;
}

std::vector<int> FamilyFloorDialog::TickedFloors() const { return floors_.Ticked(); }

}  // namespace kvq::specdef
