#include "specdef/dialogs/SupportDisplacementPanel.h"

#include "services/PropertyRows.h"

namespace {

kvq::services::DockedPanel<CDlgSupDsp>& SupDspPanel() {
  static kvq::services::DockedPanel<CDlgSupDsp> panel(L"support displacement panel",
                                                      kvq::services::FloatingLayout(CRect(80, 250, 330, 475)));
  return panel;
}

int ValueBox(int component) { return static_cast<int>(CDlgSupDsp::kFirstValue) + component; }

}  // namespace

CDlgSupDsp::CDlgSupDsp() : CDialog(kTemplateId) {
  for (UINT box : kBoxes) OnButton(box, [this] { UpdateEnabling(); });
  OnButton(kTickAll, [this] { SetAll(1); });
  OnButton(kClearAll, [this] { SetAll(0); });
}

BOOL CDlgSupDsp::OnInitDialog() {
  CDialog::OnInitDialog();
  UpdateEnabling();
  return TRUE;
}

void CDlgSupDsp::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  for (int i = 0; i < kComponents; ++i) {
    DDX_Check(dx, static_cast<int>(kBoxes[static_cast<size_t>(i)]), ticks_[static_cast<size_t>(i)]);
    DDX_Text(dx, ValueBox(i), values_[static_cast<size_t>(i)]);
  }
}

// Reads the ticks straight from the boxes: a value box holding text that is no number does not keep
// the others from following their ticks.
void CDlgSupDsp::UpdateEnabling() {
  for (int i = 0; i < kComponents; ++i)
    EnableControl(ValueBox(i), IsDlgButtonChecked(static_cast<int>(kBoxes[static_cast<size_t>(i)])) == 1);
}

void CDlgSupDsp::SetAll(int check) {
  for (UINT box : kBoxes) CheckDlgButton(static_cast<int>(box), static_cast<UINT>(check));
  UpdateEnabling();
}

bool CDlgSupDsp::GetDisplacements(float out[kComponents]) {
  if (!UpdateData(TRUE)) return false;
  for (size_t i = 0; i < kComponents; ++i) out[i] = ticks_[i] == 1 ? values_[i] : kPropDefaultValue;
  return true;
}

kvq::services::DockedPanelWnd<CDlgSupDsp>* GetSupDspPanel() { return SupDspPanel().Get(); }
void ShowSupDspPanel() { SupDspPanel().Show(); }
void CloseSupDspPanel() { SupDspPanel().Close(); }
