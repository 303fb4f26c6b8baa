#pragma once
// The custom delete dialog: which definitions to delete (a tree of families and their properties,
// with check boxes) on which standard floors (a list with check boxes: every standard floor a
// natural floor uses). On OK it deletes the chosen definitions of the chosen floors itself.
#include "specdef/dialogs/FamilyFloorDialog.h"

class CDlgSpecCustDel : public kvq::specdef::FamilyFloorDialog {
 public:
  static constexpr UINT kTemplateId = 1009;

  explicit CDlgSpecCustDel(CWnd* parent = nullptr);

 protected:
  BOOL OnInitDialog() override;
  void OnOK() override;
};
