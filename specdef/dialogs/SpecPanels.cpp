#include "specdef/dialogs/SpecPanels.h"

#include "building/Parameters.h"

namespace {

using kvq::services::DockedPanel;
using kvq::services::FloatingLayout;

DockedPanel<CDlgEndRig>& EndRigPanel() {
  static DockedPanel<CDlgEndRig> panel(L"end-stiffness panel", FloatingLayout(CRect(80, 250, 290, 460)));
  return panel;
}
DockedPanel<CDlgPerLvl>& PerLvlPanel() {
  static DockedPanel<CDlgPerLvl> panel(L"performance-level panel", FloatingLayout(CRect(80, 250, 295, 385)));
  return panel;
}

constexpr int kModeRadio = 1021;
constexpr int kEndIFlags = 1213;
constexpr int kEndIValues = 1219;
constexpr int kEndJFlags = 1048;
constexpr int kEndJValues = 1225;
constexpr int kDofs = 6;

constexpr int kLevelRadio = 1021;
constexpr int kNormalRadio = 1024;
constexpr int kObliqueRadio = 1027;
constexpr UINT kPerLvlControls[] = {1021, 1022, 1024, 1025, 1027, 1028};

// A section target from a parameter: 0 not yielding, 1 elastic; other values leave it.
void TargetFrom(int parameter, int notYielding, int elastic, int& target) {
  const int value = kvqGetPvel(parameter)->Int();
  if (value == notYielding) target = 0;
  if (value == elastic) target = 1;
}

}  // namespace

CDlgEndRig::CDlgEndRig() : CDialog(kTemplateId) {
  for (int i = 0; i < kDofs; ++i) {
    OnButton(static_cast<UINT>(kEndIFlags + i), [this] { UpdateEnabling(); });
    OnButton(static_cast<UINT>(kEndJFlags + i), [this] { UpdateEnabling(); });
  }
}

BOOL CDlgEndRig::OnInitDialog() {
  CDialog::OnInitDialog();
  UpdateEnabling();
  return TRUE;
}

// Reads the ticks straight from the check boxes, so that a value box holding text that is no
// number does not stop the others from following their ticks.
void CDlgEndRig::UpdateEnabling() {
  for (int i = 0; i < kDofs; ++i) {
    EnableControl(kEndIValues + i, IsDlgButtonChecked(kEndIFlags + i) == 1);
    EnableControl(kEndJValues + i, IsDlgButtonChecked(kEndJFlags + i) == 1);
  }
}

void CDlgEndRig::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  DDX_Radio(dx, kModeRadio, values_.endRigMode);
  for (int i = 0; i < kDofs; ++i) {
    DDX_Check(dx, kEndIFlags + i, values_.dofFlags[i]);
    DDX_Check(dx, kEndJFlags + i, values_.dofFlags[kDofs + i]);
    DDX_Text(dx, kEndIValues + i, values_.dofValues[i]);
    DDX_Text(dx, kEndJValues + i, values_.dofValues[kDofs + i]);
  }
}

BOOL CDlgPerLvl::OnInitDialog() {
  CDialog::OnInitDialog();
  SyncWithParameters();
  return TRUE;
}

void CDlgPerLvl::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  DDX_Radio(dx, kLevelRadio, level_);
  DDX_Radio(dx, kNormalRadio, normal_);
  DDX_Radio(dx, kObliqueRadio, oblique_);
}

void CDlgPerLvl::SyncWithParameters() {
  if (!GetSafeHwnd()) return;
  const bool open = kvqGetPvel(1607)->Int() != 0 && kvqGetPvel(1601)->Int() == 160101;
  for (UINT id : kPerLvlControls) EnableControl(static_cast<int>(id), open && id != 1021 && id != 1022);
  if (!open) return;
  level_ = kvqGetPvel(1603)->Int() == 160301 ? 0 : 1;
  TargetFrom(705, 70502, 70503, normal_);
  TargetFrom(1608, 70502, 70503, oblique_);
  UpdateData(FALSE);
}

kvq::services::DockedPanelWnd<CDlgEndRig>* GetEndRigPanel() { return EndRigPanel().Get(); }
void ShowEndRigPanel() { EndRigPanel().Show(); }
void CloseEndRigPanel() { EndRigPanel().Close(); }

kvq::services::DockedPanelWnd<CDlgPerLvl>* GetPerLvlPanel() { return PerLvlPanel().Get(); }
void ShowPerLvlPanel() { PerLvlPanel().Show(); }
void ClosePerLvlPanel() { PerLvlPanel().Close(); }
