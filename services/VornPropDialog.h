#pragma once
// The property-grid dialog hosted by the property panel (template 1002): one property a row, in the
// order given. A row whose value is the single-precision float -9999 (the program default) shows
// the text "<默认>" and offers it as its only option; the engineer keeps it or types a number. Read
// back, such a row gives a float: -9999 while "<默认>" stands, else the number typed; every other
// row gives its value with the type it has. A name given twice keeps the later row's value.
#include "mfc/Dialog.h"
#include "mfc/PropertyGridCtrl.h"
#include "services/PropertyRows.h"

class CDlgVornProp : public CDialog {
 public:
  static constexpr UINT kTemplateId = 1002;
  CDlgVornProp() : CDialog(kTemplateId) {}

  BOOL OnInitDialog() override;
  // Replaces every row by the rows given, in their order; the first row is selected, and the
  // description area is shown when a row has a description.
  void SetProperties(const std::vector<PropGridRow>& rows);
  // Empties values, then gives each row's value under its name.
  void GetPropertyValues(PropValueMap& values) const;
  const CMFCPropertyGridCtrl& grid() const { return grid_; }
  // The rows as the grid shows them.
  const std::vector<CMFCPropertyGridProperty>& rows() const { return grid_.rows(); }
  // The engineer edits a value in the grid.
  void EditValue(const CString& name, const COleVariant& value);
  // The engineer types into a row (no text: its default, "<默认>" where the row offers it, else
  // -9999 in a number row): a number row, and a row offering "<默认>", refuse text that is no number
  // of their type, with a message, and keep their value.
  bool EditGridRow(const std::wstring& name, const std::wstring* text) override;

 protected:
  void OnSize(UINT type, int cx, int cy) override;
  void OnOK() override {}
  void OnCancel() override {}
  // The grid, for a dialog that places it itself.
  CMFCPropertyGridCtrl& Grid() { return grid_; }

 private:
  CMFCPropertyGridCtrl grid_;
};
