#pragma once
// The floor-copy dialog: which definitions to copy (a tree of categories and their attributes,
// with check boxes) and to which standard floors (a list with check boxes: every standard floor
// but the current one). It only collects the choice; the command does the copying.
#include "specdef/dialogs/FamilyFloorDialog.h"

#include <map>
#include <vector>

class CDlgSpecFlrCopy : public kvq::specdef::FamilyFloorDialog {
 public:
  static constexpr UINT kTemplateId = 1004;

  CDlgSpecFlrCopy();

  // After OK: the ticked standard floors in list order, and per category text (in text order) the
  // ticked attribute texts in tree order. A category ticked alone has an empty list; an attribute
  // ticked under an unticked category still comes under its category.
  std::vector<int> TargetFloors;
  std::map<CString, std::vector<CString>> CopyItems;

 protected:
  BOOL OnInitDialog() override;
  void OnOK() override;
};
