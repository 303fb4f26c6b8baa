/*
 * Fills the combo with the names in caseList and turns the chosen name back into an id by
 * searching that map, so the names alone link a choice to its case. A change of choice goes to
 * onCaseChanged with the id found. The combo is refilled each time the panel is shown, which picks
 * up changes made to caseList in between.
 */
#include "coefficients/CustcaseReducePanel.h"

#include "resources/StringTable.h"
#include "resources/strings/CoefficientStringIds.h"
#include "services/PropertyGridSetup.h"

namespace {

constexpr int kComboBand = 8;  // pixels between the combo and the grid

kvq::services::DockedPanel<CDlgCustcaseReduce>& CustcaseReducePanel() {
  static kvq::services::DockedPanel<CDlgCustcaseReduce> panel(L"custom load-case panel",
                                                              kvq::services::FloatingLayout(CRect(80, 250, 290, 400)));
  return panel;
}

}  // namespace

BOOL CDlgCustcaseReduce::OnInitDialog() {
  CDlgVornProp::OnInitDialog();
  OnButton(kCaseCombo, [this] { OnCaseSelected(); });
  FillCaseCombo();
  SetProperties({{LoadResString(kStrLlcoRowCaseFactor), COleVariant(1.0f), L""}});
  return TRUE;
}

void CDlgCustcaseReduce::FillCaseCombo() {
  DialogControl& combo = Control(kCaseCombo);
  combo.items.clear();
  combo.selection = -1;
  for (const auto& [id, name] : caseList) combo.items.push_back(name);
}

int CDlgCustcaseReduce::SelectedCaseId() const {
  const DialogControl* combo = FindControl(kCaseCombo);
  if (!combo) return 0;
  // A selection of -1, or one past the end of the items, falls back to the combo's text. With
  // three items, selections 0 to 2 count as chosen.
  const bool chosen = combo->selection >= 0 && static_cast<std::size_t>(combo->selection) < combo->items.size();
  const std::wstring& text = chosen ? combo->items[static_cast<std::size_t>(combo->selection)] : combo->text;
  for (const auto& [id, name] : caseList)
    if (name == text) return id;
  return 0;
}

// The grid lies below the combo, 8 pixels under it, and reaches the bottom.
void CDlgCustcaseReduce::OnSize(UINT type, int cx, int cy) {
  CDialog::OnSize(type, cx, cy);
  kvq::services::PlaceGridBelow(*this, Grid(), Control(kCaseCombo).rect.Height() + kComboBand);
}

void CDlgCustcaseReduce::OnShowWindow(BOOL show) {
  CDlgVornProp::OnShowWindow(show);
  // Refilling resets the selection to -1 and does not call onCaseChanged.
  if (show) FillCaseCombo();
}

void CDlgCustcaseReduce::OnCaseSelected() {
  if (onCaseChanged) onCaseChanged(SelectedCaseId());
}

CDlgCustcaseReduce_QManagerWnd* GetCustcaseReducePanel() { return CustcaseReducePanel().Get(); }
void ShowCustcaseReducePanel() { CustcaseReducePanel().Show(); }
void CloseCustcaseReducePanel() { CustcaseReducePanel().Close(); }
