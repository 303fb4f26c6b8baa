#pragma once
// The docked panels of the definition view: the member panel that shows one picked member, the
// end-stiffness panel and the performance-level panel.
#include "mfc/Dialog.h"
#include "mfc/PropertyGridCtrl.h"
#include "services/DockedPanel.h"
#include "specrecords/SpecialDefinitions.h"

#include <vector>

// The member panel: the special definitions of one member (a beam, column, brace or wall) as the
// rows of its page, which the engineer changes and applies ("应用", 1035) or puts back to the values
// shown ("撤销", 1036); "清空" (1038) is closed. Nothing is written until "应用".
class CDlgVornPropEx : public CDialog {
 public:
  static constexpr UINT kTemplateId = 1014;
  static constexpr UINT kApplyButton = 1035;
  static constexpr UINT kUndoButton = 1036;
  static constexpr UINT kResetButton = 1038;
  CDlgVornPropEx();

  BOOL OnInitDialog() override;
  // Remembers the member (kind code and host id as in "QOTAR") and fills the grid with its page: the
  // page of its stored record (of a default record when it has none); no rows for another kind.
  void ShowMember(int kind, int hostId);
  // Writes the rows changed since the member was shown into its record, read afresh (a beam's
  // composite-beam record is written back with it, unchanged), and redraws the view's labels; with
  // no row changed nothing is written. The rows keep their values and stay marked as changed.
  void OnApply();
  // Every row back to the value it was shown with; nothing is written.
  void OnUndo();
  // A row with options takes one of them (the concrete grade also a typed grade), a number row a
  // number.
  bool EditGridRow(const std::wstring& name, const std::wstring* text) override;

  int kind() const { return kind_; }
  int hostId() const { return hostId_; }
  const CMFCPropertyGridCtrl& grid() const { return grid_; }

 protected:
  void OnSize(UINT type, int cx, int cy) override;
  void OnOK() override {}
  void OnCancel() override {}

 private:
  CMFCPropertyGridCtrl grid_;
  int kind_ = 0;
  int hostId_ = 0;
};

// The end-stiffness panel: the mode (radio group 1021: 0 absolute, 1 relative stiffness), which
// degrees of freedom of each end carry a spring (I end 1213 to 1218, J end 1048 to 1053) and their
// values (I end 1219 to 1224, J end 1225 to 1230). A value box is open only while its degree of
// freedom is ticked; a value it holds stays when the tick is cleared.
class CDlgEndRig : public CDialog {
 public:
  static constexpr UINT kTemplateId = 1179;
  CDlgEndRig();

  BOOL OnInitDialog() override;

  // The 25 values after UpdateData(TRUE): the radio index, the twelve flags (I end U1 … R3, then
  // J end) and the twelve values in the same order.
  const SpecialDefine::SEndRig& Values() const { return values_; }

 protected:
  void DoDataExchange(CDataExchange* dx) override;
  void OnOK() override {}
  void OnCancel() override {}

 private:
  void UpdateEnabling();

  SpecialDefine::SEndRig values_;
};

// The performance-level panel: earthquake level (radio group 1021), normal-section target (1024)
// and oblique-section target (1027), each 0 or 1.
class CDlgPerLvl : public CDialog {
 public:
  static constexpr UINT kTemplateId = 1189;
  CDlgPerLvl() : CDialog(kTemplateId) {}

  BOOL OnInitDialog() override;
  // With parameter 1607 set and parameter 1601 160101 the section targets are open (the level
  // follows parameter 1603, the targets start from parameters 705 and 1608); otherwise every
  // control is closed. Nothing before the dialog exists.
  void SyncWithParameters();
  int level() const { return level_; }
  int normalSection() const { return normal_; }
  int obliqueSection() const { return oblique_; }

 protected:
  void DoDataExchange(CDataExchange* dx) override;
  void OnOK() override {}
  void OnCancel() override {}

 private:
  int level_ = 0;
  int normal_ = 0;
  int oblique_ = 0;
};

kvq::services::DockedPanelWnd<CDlgVornPropEx>* GetProcExPanel();
void ShowProcExPanel();
void CloseProcExPanel();

kvq::services::DockedPanelWnd<CDlgEndRig>* GetEndRigPanel();
void ShowEndRigPanel();
void CloseEndRigPanel();

kvq::services::DockedPanelWnd<CDlgPerLvl>* GetPerLvlPanel();
void ShowPerLvlPanel();
void ClosePerLvlPanel();
