// The floor dialog of the elasto-plastic interfaces: the natural floors as a tree with check boxes
// under one root item; OK collects the ticked floors.
#include "export/abaqus/Abaqus.h"
#include "resources/StringTable.h"
#include "resources/strings/AbaqusStringIds.h"
#include "services/NaturalFloors.h"
#include "win/Format.h"

#include <algorithm>

CDlgAbaqusParaSet::CDlgAbaqusParaSet(CWnd* parent, const CString& caption)
    : CDllDialog(kTemplateId, parent), m_strCaption(caption) {}

BOOL CDlgAbaqusParaSet::OnInitDialog() {
  CDllDialog::OnInitDialog();
  if (!m_strCaption.IsEmpty()) SetWindowText(m_strCaption.GetString());
  CreateChildControl(tree_, this, CRect(), kFloorTree);
  tree_.DeleteAllItems();
  HTREEITEM root = tree_.InsertItem(LoadResString(kStrAbaqusFloorTreeRoot).GetString());
  tree_.SetItemData(root, kRootData);
  const int floors = std::max(0, kvq::services::NaturalFloorCount());
  tree_.SetCheck(root, floors == static_cast<int>(m_floors.size()));
  for (int floor = 1; floor <= floors; ++floor) {
    HTREEITEM item = tree_.InsertItem(kvq::FormatWide(LoadResString(kStrAbaqusFloorTreeItem).GetString(), floor).c_str(), root);
    tree_.SetItemData(item, static_cast<std::uintptr_t>(floor));
    tree_.SetCheck(item, std::find(m_floors.begin(), m_floors.end(), floor) != m_floors.end());
  }
  tree_.Expand(root, TVE_EXPAND);
  return TRUE;
}

// Children before their parent, siblings in order: the floors come in ascending order.
void CDlgAbaqusParaSet::CollectTicked(HTREEITEM item) {
  for (; item; item = tree_.GetNextSiblingItem(item)) {
    CollectTicked(tree_.GetChildItem(item));
    const auto data = tree_.GetItemData(item);
    if (tree_.GetCheck(item) && data > 0 && data != kRootData) m_floors.push_back(static_cast<int>(data));
  }
}

void CDlgAbaqusParaSet::OnOK() {
  m_floors.clear();
  CollectTicked(tree_.GetRootItem());
  EndDialog(IDOK);
}

bool CDlgAbaqusParaSet::ClickItemCheckBox(UINT control, const std::wstring& item) {
  if (control != kFloorTree) return false;
  HTREEITEM found = tree_.FindItemByPath(item);
  if (!found) return false;
  // Through the tree's own click: the root takes its floors along, and follows them.
  const CRect box = tree_.StateIconRect(found);
  tree_.ClickAt(CPoint(box.left + 1, box.top + 1));
  return true;
}
