#pragma once
// The settings of the automatic tower analysis (dialog template 1032): areas searched
// automatically (check box 1122, analysis parameter 626), basements as whole floors when they are
// (1123, 636), the reference floor above which a tower may not split (integer edit 1120, 634) and
// the envelope design of the towers (1121, 625). OK writes the four parameters for the session;
// Cancel changes nothing.
#include "mfc/Dialog.h"

class CDlgTowerAutoPara : public CDialog {
 public:
  static constexpr UINT kTemplateId = 1032;
  CDlgTowerAutoPara();

  int automaticAreas = 0;
  int wholeBasements = 0;
  int referenceFloor = 0;
  int envelopeDesign = 0;

 protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* dx) override;
  void OnOK() override;
};
