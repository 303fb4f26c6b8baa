// The floor property panel of the tower property view: the two sets of display-item buttons, the
// switch of the selected item, and the redraw when the engineer clicks another button.
#include "tower/TowerPanels.h"
#include "tower/TowerPropertyView.h"

#include "host/GraphicFunc.h"
#include "resources/strings/TowerStringIds.h"

#include <algorithm>
#include <iterator>

namespace {

// The buttons of each set in radio-group order (the index of a button is its place here).
constexpr UINT kSet1Buttons[] = {1009, 1017, 1018, 1019, 1020, 1021, 1022, 1023, 1027, 1024, 1028, 1029};
constexpr UINT kSet2Buttons[] = {1010, 1025, 1026};

kvq::services::DockedPanel<CDlgTowPropDisp>& TowPropDispPanel() {
  static kvq::services::DockedPanel<CDlgTowPropDisp> panel(L"floor property panel",
                                                           kvq::services::FloatingLayout(CRect(120, 250, 270, 520), kStrFloorPropertyPanelCaption));
  return panel;
}

}  // namespace

namespace kvq::tower {

DisplayItem DisplayItemOf(int buttonSet, int index) {
  if (buttonSet == 1) {
    if (index < 0 || index >= static_cast<int>(std::size(kSet1Buttons))) return DisplayItem::kNone;
    return static_cast<DisplayItem>(index);
  }
  switch (index) {
    case 0:
      return DisplayItem::kTowers;
    case 1:
      return DisplayItem::kBasement;
    case 2:
      return DisplayItem::kBottomFrame;
    default:
      return DisplayItem::kNone;
  }
}

}  // namespace kvq::tower

BOOL CDlgTowPropDisp::OnInitDialog() {
  CDialog::OnInitDialog();
  for (UINT id : kSet1Buttons) OnButton(id, [this] { UpdateSwitches(true); });
  for (UINT id : kSet2Buttons) OnButton(id, [this] { UpdateSwitches(true); });
  UpdateData(FALSE);
  return TRUE;
}

void CDlgTowPropDisp::DoDataExchange(CDataExchange* dx) {
  DDX_Radio(dx, static_cast<int>(kFirstButtonOfSet1), m_nItem1);
  DDX_Radio(dx, static_cast<int>(kFirstButtonOfSet2), m_nItem2);
}

void CDlgTowPropDisp::SetButtonSet(int set) {
  for (UINT id : kSet1Buttons) ShowControl(static_cast<int>(id), set == 1);
  for (UINT id : kSet2Buttons) ShowControl(static_cast<int>(id), set == 2);
  m_nSet = set;
}

void CDlgTowPropDisp::SelectItem(int index) {
  if (index < 0) return;
  (m_nSet == 1 ? m_nItem1 : m_nItem2) = index;
  UpdateData(FALSE);
  UpdateSwitches(false);
}

kvq::tower::DisplayItem CDlgTowPropDisp::SelectedItem() const {
  const auto on = std::find(m_bSwitch.begin(), m_bSwitch.end(), 1);
  if (on == m_bSwitch.end()) return kvq::tower::DisplayItem::kNone;
  return static_cast<kvq::tower::DisplayItem>(on - m_bSwitch.begin());
}

void CDlgTowPropDisp::UpdateSwitches(bool redraw) {
  UpdateData(TRUE);
  m_bSwitch.fill(0);
  const kvq::tower::DisplayItem item = kvq::tower::DisplayItemOf(m_nSet, m_nSet == 1 ? m_nItem1 : m_nItem2);
  if (item != kvq::tower::DisplayItem::kNone) m_bSwitch[static_cast<std::size_t>(item)] = 1;
  if (!redraw || !m_redraw) return;
  GraphicFunc::ClearCurrentMdl();
  m_redraw();
}

CWndTowPropDisp* GetTowPropDispPanel() { return TowPropDispPanel().Get(); }

void ShowTowPropDispPanel() { TowPropDispPanel().Show(); }

void CloseTowPropDispPanel() { TowPropDispPanel().Close(); }
