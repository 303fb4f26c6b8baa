#pragma once
// The modal option dialogs of the automatic definition rules, until the property dialogs are built:
// each holds its choices after the engineer ends it with OK (DoModal 1).
#include "mfc/Dialog.h"

// Composite-beam data generated automatically: remove the existing data first (check box 1033),
// sub-beams only (1034); both 0 at first.
class CDlgAutoCombBeamOption : public CDialog {
 public:
  static constexpr UINT kTemplateId = 1178;
  CDlgAutoCombBeamOption() : CDialog(kTemplateId) {}
  int removeExisting = 0;
  int subBeamsOnly = 0;

 protected:
  void DoDataExchange(CDataExchange* dx) override;
};

// Sub-beam ends hinged automatically: concrete beams (check box 1033, 0 at first), steel beams
// (1034, 1 at first), scope (radio group 1021: 0 the current floor, 1 every floor).
class CDlgBeamHingeAuto : public CDialog {
 public:
  static constexpr UINT kTemplateId = 1180;
  CDlgBeamHingeAuto() : CDialog(kTemplateId) {}
  int concreteBeams = 0;
  int steelBeams = 1;
  int scope = 0;

 protected:
  void DoDataExchange(CDataExchange* dx) override;
};

// Corner columns marked automatically: scope (radio group 1021: 0 the current floor, 1 every floor).
class CDlgJZOption : public CDialog {
 public:
  static constexpr UINT kTemplateId = 1182;
  CDlgJZOption() : CDialog(kTemplateId) {}
  int scope = 0;

 protected:
  void DoDataExchange(CDataExchange* dx) override;
};
