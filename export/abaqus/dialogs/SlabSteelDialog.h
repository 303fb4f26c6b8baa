#pragma once
// The slab reinforcement ratio of each natural floor in a grid (control kGrid): floor numbers in
// the first column, the ratios (percent, "%.2f") in the second. "默认" puts the default ratios back;
// OK reads the ratio of every row into m_ratios.
#include "mfc/GridCtrl.h"
#include "services/DllDialog.h"

#include <vector>

class CDlgSlabSteel : public CDllDialog {
 public:
  static constexpr UINT kTemplateId = 1033;
  static constexpr UINT kGrid = 1130;
  static constexpr UINT kDefaults = 1036;
  explicit CDlgSlabSteel(CWnd* parent = nullptr);

  std::vector<double> m_ratios;         // natural floor 1 first; 1.0 each when it does not fit the floors
  std::vector<double> m_defaultRatios;  // what "默认" restores

  CGridCtrl& Grid() { return grid_; }

 protected:
  BOOL OnInitDialog() override;
  void OnOK() override;

 private:
  void OnDefaults();
  CGridCtrl grid_;
};
