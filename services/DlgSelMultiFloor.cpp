#include "services/DlgSelMultiFloor.h"

#include "services/NaturalFloors.h"

#include <algorithm>
#include <numeric>

CDlgSelMultiFloor::CDlgSelMultiFloor(CWnd* parent) : CDllDialog(kTemplate, parent) {
  OnButton(kSelectAll, [this] { floors_.TickAll(true); });
  OnButton(kClearAll, [this] { floors_.TickAll(false); });
}

BOOL CDlgSelMultiFloor::OnInitDialog() {
  CDllDialog::OnInitDialog();
  floors_.Create(0, CRect(), this, kFloorList);
  std::vector<int> floors(static_cast<std::size_t>(std::max(0, kvq::services::NaturalFloorCount())));
  std::iota(floors.begin(), floors.end(), 1);
  floors_.Fill(floors);
  for (UINT kind : {kColumns, kBeams, kWalls, kBraces}) ShowControl(static_cast<int>(kind), m_bShowKinds != 0);
  return TRUE;
}

void CDlgSelMultiFloor::DoDataExchange(CDataExchange* dx) {
  DDX_Check(dx, kColumns, m_bColumn);
  DDX_Check(dx, kBeams, m_bBeam);
  DDX_Check(dx, kWalls, m_bWall);
  DDX_Check(dx, kBraces, m_bBrace);
}

void CDlgSelMultiFloor::OnOK() {
  if (!UpdateData(TRUE)) return;
  m_vFloors = floors_.Ticked();
  EndDialog(IDOK);
}

bool CDlgSelMultiFloor::ClickItemCheckBox(UINT control, const std::wstring& item) {
  return control == kFloorList && floors_.Click(item);
}
