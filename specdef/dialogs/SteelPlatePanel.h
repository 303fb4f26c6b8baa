#pragma once
// The steel width-thickness panel: three member-kind boxes (column 1033, beam 1034, brace 1035)
// that say which picked members a steel command changes, all unticked at first, and a one-row
// property grid with the value to apply: the width-thickness class, the ductility grade or the
// adjustment factor of non-dissipative members, as the command asks.
#include "mfc/Dialog.h"
#include "mfc/PropertyGridCtrl.h"
#include "services/DockedPanel.h"

class CDlgSteelPB : public CDialog {
 public:
  static constexpr UINT kTemplateId = 1190;
  static constexpr UINT kColumnBox = 1033;
  static constexpr UINT kBeamBox = 1034;
  static constexpr UINT kBraceBox = 1035;
  // What ShowProperty puts in the grid.
  enum RowKind { kNoRow = 0, kWidthThickness = 1, kDuctility = 2, kBetaE = 3 };

  CDlgSteelPB();
  BOOL OnInitDialog() override;
  // Empties the grid and shows the row of the kind (from the analysis parameters) as its only
  // property; kind 0 hides the grid, other kinds leave it empty. The width-thickness row offers
  // "BS1" to "BS3" beside "S1" to "S4" while the brace box is ticked.
  void ShowProperty(int kind);
  // The engineer types into the row: a class or grade only from its options, the factor a number.
  bool EditGridRow(const std::wstring& name, const std::wstring* text) override;

  // The boxes after UpdateData(TRUE): 1 ticked.
  int columns() const { return columns_; }
  int beams() const { return beams_; }
  int braces() const { return braces_; }
  // The code of a name the rows offer, compared exactly: 75001 to 75007 for the width-thickness
  // classes "S1" to "S4" and "BS1" to "BS3", 161101 to 161105 for the ductility grades "I" to "V";
  // 0 for any other text.
  static int WidthThicknessCode(const CString& name);
  static int DuctilityCode(const CString& name);

  // The value of the grid's first property; empty when the grid has none.
  COleVariant FirstValue() const;
  const CMFCPropertyGridCtrl& grid() const { return grid_; }

 protected:
  void DoDataExchange(CDataExchange* dx) override;
  void OnSize(UINT type, int cx, int cy) override;
  void OnOK() override {}
  void OnCancel() override {}

 private:
  void OnBraceClicked();

  int columns_ = 0;
  int beams_ = 0;
  int braces_ = 0;
  CMFCPropertyGridCtrl grid_;
};

kvq::services::DockedPanelWnd<CDlgSteelPB>* GetSteelPBPanel();
void ShowSteelPBPanel();
void CloseSteelPBPanel();
