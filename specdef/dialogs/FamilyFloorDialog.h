#pragma once
// The choice the floor-wide definition dialogs ask for: a tree of definition families and their
// properties with check boxes, and a list of standard floors with check boxes, each with a button
// that ticks all of it and one that clears all of it. The dialogs built on it fill both and read
// the ticks back.
#include "mfc/Dialog.h"
#include "services/FloorTickList.h"
#include "services/FolderTreeCtrl.h"

#include <map>
#include <vector>

namespace kvq::specdef {

// A family of the tree and its properties, as string ids, in the order the tree shows them.
struct TreeFamily {
  unsigned int text = 0;
  std::vector<unsigned int> properties;
};

class FamilyFloorDialog : public CDialog {
 public:
  static constexpr UINT kTree = 1019;
  static constexpr UINT kFloorList = 1010;
  static constexpr UINT kTreeAll = 1012;
  static constexpr UINT kTreeClear = 1014;
  static constexpr UINT kFloorsAll = 1015;
  static constexpr UINT kFloorsClear = 1016;

  // The engineer clicks the check box of a floor item (by its text) or of a tree item (by its
  // family's text, or "family/property").
  bool ClickItemCheckBox(UINT control, const std::wstring& item) override;
  bool SetTreeItemCheck(const std::wstring& item, int check) override;

 protected:
  FamilyFloorDialog(UINT templateId, CWnd* parent);

  // Makes the tree and the floor list the dialog's controls 1019 and 1010, both empty.
  BOOL OnInitDialog() override;

  // Fills the tree, every family expanded; nothing ticked.
  void FillTree(const std::vector<TreeFamily>& families);
  // Fills the list with the standard floors, each as "N层"; nothing ticked.
  void FillFloorList(const std::vector<int>& floors);

  // Per family text (in text order), the ticked property texts in tree order. A family ticked
  // with none of its properties has an empty list; a property ticked under an unticked family
  // still comes under its family.
  std::map<CString, std::vector<CString>> TickedProperties() const;
  // The ticked standard floors in list order.
  std::vector<int> TickedFloors() const;

 private:
  void TickWholeTree(bool tick);

  CFolderTreeCtrl tree_;
  kvq::services::FloorTickList floors_;
};

}  // namespace kvq::specdef
