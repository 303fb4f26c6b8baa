#pragma once
// The tower property 3D view and its floor property panel: every tower floor a block extruded from
// its enclosure between its bottom and top elevations, coloured by the display item the panel
// selects; some items write a label on each block, and a hover tip shows a tower floor's values.
// Blocks and labels carry the set "VORN_TOW_3D" (natural floor, tower), by which the property and
// construction-order commands pick tower floors.
#include "host/Color.h"
#include "host/XData.h"
#include "mfc/CString.h"
#include "mfc/Dialog.h"
#include "services/DockedPanel.h"
#include "tower/TowerData.h"

#include <array>
#include <functional>

namespace kvq::tower {

// The display items, one switch each; the two button sets share the tower and basement switches.
enum class DisplayItem {
  kNone = -1,
  kTowers = 0,
  kBasement = 1,
  kAnnex = 2,
  kBottomStrengthened = 3,
  kStrengthened = 4,
  kTransfer = 5,
  kWeak = 6,
  kFixed = 7,
  kTransition = 8,
  kBuildOrder = 9,
  kInformation = 10,
  kConstrainedEdge = 11,
  kBottomFrame = 12,
};
constexpr int kDisplayItemCount = 13;

// The item an index of a button set names: set 1 indices 0 to 11 are the items of those numbers,
// set 2 has towers, basement and bottom frame; anything else names none.
DisplayItem DisplayItemOf(int buttonSet, int index);

// A tower floor by natural floor and tower number.
struct TowerFloorKey {
  int floor = 0;
  int tower = 0;
};

// The colour of a tower floor's block under the display item, from the analysis parameters that
// name basement, annex, transfer, weak, fixed and bottom-frame floors and the construction order.
hoxColor BlockColour(DisplayItem item, const TowerFloorKey& key, const StructureTowerInfo::STow& tower);
// Configured colours 1 to 15 in turn, tower 16 as tower 1; tower 0 (and below) take one of them too.
hoxColor TowerColour(int tower);

// The text of a steel grade code as labels and tips show it; the sign of a default is ignored.
CString TowerSteelText(int code);
// The label of a tower floor: the information text under that item, else tower and floor.
CString TowerLabelText(bool information, const TowerFloorKey& key, const StructureTowerInfo::STow& tower);
// The hover tip of the entity's extended data; empty without the set or its tower floor.
CString TowerTipText(const StructureTowerInfo::CPTowPre& data, const hoxXDataDict& xdata);

}  // namespace kvq::tower

// The floor property panel's dialog: two radio groups of display items, one shown.
class CDlgTowPropDisp : public CDialog {
 public:
  static constexpr UINT kTemplateId = 1001;
  static constexpr UINT kFirstButtonOfSet1 = 1009;
  static constexpr UINT kFirstButtonOfSet2 = 1010;

  CDlgTowPropDisp() : CDialog(kTemplateId) { m_bSwitch[0] = 1; }

  BOOL OnInitDialog() override;
  // Shows the buttons of set 1 or 2 and hides the other set's.
  void SetButtonSet(int set);
  // Selects the index in the shown set (nothing for an index below 0) and updates the switches.
  void SelectItem(int index);
  // Reads the buttons; the switch of the selected index of the shown set goes on, every other off;
  // with redraw (and a callback) the view is cleared and drawn again.
  void UpdateSwitches(bool redraw);
  // The display item whose switch is on; kNone when the index names no item of the shown set.
  kvq::tower::DisplayItem SelectedItem() const;

  int m_nItem1 = 0;
  int m_nItem2 = 0;
  std::array<int, kvq::tower::kDisplayItemCount> m_bSwitch{};
  std::function<void()> m_redraw;
  int m_nSet = 1;

 protected:
  void DoDataExchange(CDataExchange* dx) override;
  // Enter and Escape do nothing in a panel.
  void OnOK() override {}
  void OnCancel() override {}
};

using CWndTowPropDisp = kvq::services::DockedPanelWnd<CDlgTowPropDisp>;

// The panel, made on first use.
CWndTowPropDisp* GetTowPropDispPanel();
void ShowTowPropDispPanel();

namespace StructureTowerInfo {
// The view with the display item selected first (see CPTowPre::Draw3D).
void ShowTowerPropertyView(int item);
}  // namespace StructureTowerInfo
