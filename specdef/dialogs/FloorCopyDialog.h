#pragma once
// The floor-copy dialog: which definitions to copy (a tree of categories and their attributes,
// with check boxes) and to which standard floors (a list with check boxes: every standard floor
// but the current one). It only collects the choice; the command does the copying.
#include "mfc/Dialog.h"
#include "plugin/services/FolderTreeCtrl.h"

#include <map>
#include <vector>

class CDlgSpecFlrCopy : public CDialog {
 public:
  static constexpr UINT kTemplateId = 1004;
  static constexpr UINT kTree = 1019;
  static constexpr UINT kFloorList = 1010;
  static constexpr UINT kTreeAll = 1012;
  static constexpr UINT kTreeClear = 1014;
  static constexpr UINT kFloorsAll = 1015;
  static constexpr UINT kFloorsClear = 1016;

  CDlgSpecFlrCopy();

  // After OK: the ticked standard floors in list order, and per category text (in text order) the
  // ticked attribute texts in tree order. A category ticked alone has an empty list; an attribute
  // ticked under an unticked category still comes under its category.
  std::vector<int> TargetFloors;
  std::map<CString, std::vector<CString>> CopyItems;

  bool ClickItemCheckBox(UINT control, const std::wstring& item) override;

  const CFolderTreeCtrl& tree() const { return tree_; }

 protected:
  BOOL OnInitDialog() override;
  void OnOK() override;

 private:
  struct FloorItem {
    int floor = 0;
    CString text;
    bool ticked = false;
  };
  void FillTree();
  void FillFloorList();
  void TickWholeTree(bool tick);
  HTREEITEM FindTreeItem(const std::wstring& path) const;

  CFolderTreeCtrl tree_;
  std::vector<FloorItem> floors_;
};
