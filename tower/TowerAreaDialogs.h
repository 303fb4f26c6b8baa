#pragma once
// The small dialogs of the tower area commands: a floor range with a number, and the choice
// between the current floor and all floors.
#include "geometry/GeVector.h"
#include "mfc/Dialog.h"
#include "services/PlanOperations.h"
#include "tower/TowerData.h"

#include <optional>
#include <vector>

// A floor range and a tower number (mode 1) or a number of shielding areas (mode 2).
class CDlgTowerInput : public CDialog {
 public:
  static constexpr UINT kTemplateId = 1005;
  static constexpr UINT kFirstFloorEdit = 1013;
  static constexpr UINT kLastFloorEdit = 1014;
  static constexpr UINT kValueEdit = 1015;
  static constexpr UINT kValueLabel = 1016;
  static constexpr int kTowerAreas = 1;
  static constexpr int kShieldingAreas = 2;

  explicit CDlgTowerInput(int mode) : CDialog(kTemplateId), m_nMode(mode) {}
  BOOL OnInitDialog() override;

  int m_nFirstFloor = 0;
  int m_nLastFloor = 0;
  int m_nValue = 0;
  int m_nMode;

 protected:
  void DoDataExchange(CDataExchange* dx) override;
};

// The current floor (choice 1) or all floors (choice 2); Cancel leaves 0.
class DlgOneOrAll : public CDialog {
 public:
  static constexpr UINT kTemplateId = 1040;
  static constexpr UINT kCurrentFloorButton = 1161;
  static constexpr UINT kAllFloorsButton = 4;

  DlgOneOrAll() : CDialog(kTemplateId) {}
  BOOL OnInitDialog() override;

  int m_nChoice = 0;
};

// The integers of a text split at commas, blanks and tabs, each read as a number and truncated
// (a token that is no number gives 0).
void ParseIntList(const CString& text, std::vector<int>& values);

namespace kvq::tower {

struct FloorsAndNumber {
  int m_nFirstFloor = 0, m_nLastFloor = 0, m_nValue = 0;
};
// CDlgTowerInput in the mode: its values, or none when the engineer cancelled.
std::optional<FloorsAndNumber> AskFloorsAndNumber(int mode);
// The engineer's polygon as the tower data keeps it (floats).
Polygon PolygonOf(const std::vector<gePoint2d>& points);
// A polygon as coordinate lists, for the polygon operations.
services::PlanRing RingOf(const Polygon& polygon);
services::PlanRing RingOf(const std::vector<gePoint2d>& points);

}  // namespace kvq::tower
