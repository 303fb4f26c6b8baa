#pragma once
// The portal-frame wind parameters (dialog template 1184, "门刚风荷载参数设置"): the enclosure of the
// building (combo 1230: closed, partly closed, open; analysis parameter 262 = 26201 + row), the
// transverse direction of the frames (combo 1231: Y, X; parameter 263 = 26301 + row) and the number
// of floors below computed with the current one (edit 1107, 0 at first). OK writes the two
// parameters (a combo without a valid row keeps its parameter) and refuses a negative floor count;
// Cancel writes nothing.
#include "mfc/Dialog.h"

class CDlgGFWindPara : public CDialog {
 public:
  static constexpr UINT kTemplateId = 1184;
  static constexpr UINT kEnclosureCombo = 1230;
  static constexpr UINT kTransverseCombo = 1231;
  static constexpr UINT kFloorsBelowEdit = 1107;

  CDlgGFWindPara() : CDialog(kTemplateId) {}

  int enclosure = 0;
  int transverse = 0;
  int floorsBelow = 0;

 protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* dx) override;
  void OnOK() override;
};
