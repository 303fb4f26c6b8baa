#pragma once
// The tower parameters dialog (TOWER_PARA): one column per tower, one row per analysis parameter a
// tower may override. A value the engineer changes is marked as the tower's own; the button
// "恢复默认" puts the global values back.
#include "mfc/Dialog.h"
#include "mfc/GridCtrl.h"
#include "tower/FilledCells.h"
#include "tower/TowerData.h"

#include <map>
#include <string>
#include <vector>

namespace kvq::tower {

// The 0.2V0 segment lists hold this many entries.
constexpr int kMaxV02Segments = 20;
// Tells on the command line that a tower's 0.2V0 segment count was cut to the lists' length.
void ReportV02SegmentsCut(int tower, int count);

// Where the dialog's controls go: three buttons of one size side by side, OK centred, their
// bottoms 10 units above the client bottom, Cancel 10 units right of OK and the default button 10
// units left of it; the grid over the full width, from the top to the button height plus 20 above
// the bottom (never a negative height).
struct TowerParaLayout {
  CRect ok, cancel, defaults, grid;
};
TowerParaLayout LayOutTowerParaDialog(const CRect& client, CPoint buttonSize);

}  // namespace kvq::tower

// Puts the global analysis parameters into one tower's items (tower names it in a warning). The
// structure system, damping, wind and period items lose their marks; the 0.2V0 items and the
// transfer floor keep theirs. A wind segment above the segment count keeps its coefficients and
// gets top floor 0.
void ResetTowerPara(StructureTowerInfo::STowPara& para, int tower);

class CDlgTowerPara : public CDialog {
 public:
  static constexpr UINT kTemplateId = 1010;
  static constexpr UINT kGrid = 1021;
  static constexpr UINT kDefaultButton = 1036;
  static constexpr int kRowCount = 38;

  CDlgTowerPara();
  BOOL OnInitDialog() override;
  // Takes back every cell whose text the engineer changed. A changed number cell that holds no
  // number refuses the whole answer with a message, and the dialog stays open.
  void OnOK() override;
  void OnDefault();
  void FillGrid();
  void LayoutControls();

  // The working copy of the tower parameters, by tower number.
  std::map<int, StructureTowerInfo::STowPara> m_mapTowPara;

 protected:
  void OnSize(UINT type, int cx, int cy) override;

 private:
  CGridCtrl grid_;
  kvq::tower::FilledCells cells_{grid_};
  std::map<std::wstring, int> systems_;  // structure-system name to code
  std::vector<std::wstring> systemNames_;  // in code order
};
