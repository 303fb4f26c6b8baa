#include "wind/WindPanels.h"

#include "resources/StringTable.h"
#include "resources/strings/WindStringIds.h"
#include "services/DockedPanel.h"
#include "wind/Wind.h"
#include "wind/WindDataEdits.h"

namespace {

kvq::services::DockedPanel<CDlgWindBarUDef>& WindBarPanel() {
  static kvq::services::DockedPanel<CDlgWindBarUDef> panel(L"wind member-load panel", kvq::services::PanelLayout{});
  return panel;
}

kvq::services::DockedPanel<CDlgWindDirection>& WindDirPanel() {
  static kvq::services::DockedPanel<CDlgWindDirection> panel(L"wind-direction panel", kvq::services::PanelLayout{});
  return panel;
}

}  // namespace

BOOL CDlgWindBarUDef::OnInitDialog() {
  CDlgVornProp::OnInitDialog();
  SetProperties({{LoadResString(kStrWindBarRowX), COleVariant(0.0f), LoadResString(kStrWindBarRowXNote)},
                 {LoadResString(kStrWindBarRowY), COleVariant(0.0f), LoadResString(kStrWindBarRowYNote)}});
  SetSubCases(false, false);
  return TRUE;
}

void CDlgWindBarUDef::SetSubCases(bool portalFloors, bool secondUnbalanced) {
  DialogControl& combo = Control(kSubCaseCombo);
  combo.items.clear();
  combo.selection = -1;
  combo.visible = portalFloors;
  if (!portalFloors) return;
  combo.items = {LoadResString(kStrWindSubCasePositive).GetString(),
                 LoadResString(kStrWindSubCaseNegative).GetString()};
  if (secondUnbalanced) combo.items.push_back(LoadResString(kStrWindSubCaseUnbalanced).GetString());
  combo.selection = 0;
}

float CDlgWindBarUDef::RowValue(unsigned int nameId) {
  PropValueMap values;
  GetPropertyValues(values);
  const auto found = values.find(LoadResString(nameId));
  return found == values.end() ? 0.0f : found->second.fltVal;
}

float CDlgWindBarUDef::LoadX() { return RowValue(kStrWindBarRowX); }
float CDlgWindBarUDef::LoadY() { return RowValue(kStrWindBarRowY); }

int CDlgWindBarUDef::SubCase() const {
  const DialogControl* combo = FindControl(kSubCaseCombo);
  if (combo == nullptr || !combo->visible || combo->selection < 0 ||
      static_cast<std::size_t>(combo->selection) >= combo->items.size())
    return 0;
  return combo->selection;
}

BOOL CDlgWindDirection::OnInitDialog() {
  CDialog::OnInitDialog();
  OnButton(kDirectionList, [this] { OnRowOpened(); });
  return TRUE;
}

void CDlgWindDirection::Refill(const std::vector<double>& angles) {
  DialogControl& list = Control(kDirectionList);
  list.items.clear();
  list.selection = -1;
  for (double angle : angles) {
    CString row;
    row.Format(L"%g", angle);
    list.items.push_back(row.GetString());
  }
}

void CDlgWindDirection::OnRowOpened() {
  const DialogControl& list = Control(kDirectionList);
  if (list.selection < 0 || static_cast<std::size_t>(list.selection) >= list.items.size()) return;
  WindCaseId(list.selection + kvq::wind::kFirstCustomDirection);
  RedrawWindView();
}

namespace kvq::wind {

CDlgWindBarUDef& ShowWindBarPanel() {
  WindBarPanel().Show();
  return WindBarPanel().Get()->m_dlg;
}

void CloseWindBarPanel() { WindBarPanel().Close(); }

CDlgWindDirection& ShowWindDirPanel() {
  WindDirPanel().Show();
  return WindDirPanel().Get()->m_dlg;
}

}  // namespace kvq::wind

QManagerWnd* GetWindDirPanel() { return WindDirPanel().Get(); }

void CloseWindDirPanel() { WindDirPanel().Close(); }
