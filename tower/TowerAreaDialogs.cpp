#include "tower/TowerAreaDialogs.h"

#include "mfc/WinApp.h"
#include "resources/StringTable.h"
#include "resources/strings/TowerStringIds.h"

#include "win/NumberText.h"

#include <string>

BOOL CDlgTowerInput::OnInitDialog() {
  CDialog::OnInitDialog();
  if (m_nMode == kShieldingAreas) {
    SetWindowText(LoadResString(kStrTowerShadeCaption));
    SetDlgItemText(static_cast<int>(kValueLabel), LoadResString(kStrTowerShadeCount));
  }
  return TRUE;
}

void CDlgTowerInput::DoDataExchange(CDataExchange* dx) {
  DDX_Text(dx, static_cast<int>(kFirstFloorEdit), m_nFirstFloor);
  DDX_Text(dx, static_cast<int>(kLastFloorEdit), m_nLastFloor);
  DDX_Text(dx, static_cast<int>(kValueEdit), m_nValue);
}

BOOL DlgOneOrAll::OnInitDialog() {
  CDialog::OnInitDialog();
  OnButton(kCurrentFloorButton, [this] {
    m_nChoice = 1;
    EndDialog(IDOK);
  });
  OnButton(kAllFloorsButton, [this] {
    m_nChoice = 2;
    EndDialog(IDOK);
  });
  return TRUE;
}

void ParseIntList(const CString& text, std::vector<int>& values) {
  values.clear();
  const std::wstring all = text.GetString();
  const std::wstring separators = L", \t";
  for (std::size_t start = all.find_first_not_of(separators); start != std::wstring::npos;) {
    const std::size_t end = all.find_first_of(separators, start);
    const std::wstring token = all.substr(start, end == std::wstring::npos ? std::wstring::npos : end - start);
    values.push_back(static_cast<int>(_wtof(token.c_str())));
    start = end == std::wstring::npos ? end : all.find_first_not_of(separators, end);
  }
}

namespace kvq::tower {

std::optional<FloorsAndNumber> AskFloorsAndNumber(int mode) {
  ResourceHandleScope moduleResources(kvq::res::KvqModuleInstance());
  CDlgTowerInput dialog(mode);
  if (dialog.DoModal() != IDOK) return std::nullopt;
  return FloorsAndNumber{dialog.m_nFirstFloor, dialog.m_nLastFloor, dialog.m_nValue};
}

Polygon PolygonOf(const std::vector<gePoint2d>& points) {
  Polygon polygon;
  for (const gePoint2d& p : points) polygon.push_back({static_cast<float>(p.x), static_cast<float>(p.y)});
  return polygon;
}

services::PlanRing RingOf(const Polygon& polygon) {
  services::PlanRing ring;
  for (const PlanPoint& p : polygon) {
    ring.x.push_back(p.x);
    ring.y.push_back(p.y);
  }
  return ring;
}

services::PlanRing RingOf(const std::vector<gePoint2d>& points) {
  services::PlanRing ring;
  for (const gePoint2d& p : points) {
    ring.x.push_back(p.x);
    ring.y.push_back(p.y);
  }
  return ring;
}

}  // namespace kvq::tower
