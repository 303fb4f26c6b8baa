#pragma once
// The floor materials dialog (TOWER_MATDLG): per natural floor and tower, the concrete and steel
// grades, the seismic and constructional grades of concrete and steel members, and the rebar grades
// with the wall ratio, on four tabs of grids. What the engineer changes is stored as the engineer's
// (positive) and marked, so that the automatic analysis keeps it.
#include "mfc/Dialog.h"
#include "mfc/GridCtrl.h"
#include "mfc/TabCtrl.h"
#include "tower/FilledCells.h"

#include <array>
#include <memory>
#include <vector>

class CDlgPreMat : public CDialog {
 public:
  static constexpr UINT kTemplateId = 1029;
  static constexpr UINT kNote = 1110;
  static constexpr UINT kTabs = 1206;
  static constexpr int kTabCount = 4;
  static constexpr std::array<UINT, kTabCount> kGrids = {1109, 1207, 1208, 1317};

  CDlgPreMat();
  BOOL OnInitDialog() override;
  void OnOK() override;

 protected:
  void OnSize(UINT type, int cx, int cy) override;

 private:
  void BuildHeaders(int tab);
  void Fill();
  void ShowTab(int tab);
  void LayoutControls();

  CTabCtrl tabs_;
  std::array<CGridCtrl, kTabCount> grids_;
  std::array<std::unique_ptr<kvq::tower::FilledCells>, kTabCount> cells_;
  std::vector<int> towers_;  // the towers of the header, ascending
};
