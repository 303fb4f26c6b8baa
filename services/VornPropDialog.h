#pragma once
// The property-grid dialog hosted by the property panel (template 1002): one property a row. A row
// whose value is the float -9999 (the program default) shows the text "<默认>" and offers it as its
// choice; the engineer keeps it or types a number. Read back, an integer row gives its integer,
// every other row a float: -9999 while "<默认>" stands, else the number it shows.
#include "mfc/Dialog.h"
#include "services/PropertyRows.h"

class CDlgVornProp : public CDialog {
 public:
  static constexpr UINT kTemplateId = 1002;
  CDlgVornProp() : CDialog(kTemplateId) {}

  // Replaces every row by the rows given, in their order.
  void SetProperties(const std::vector<PropGridRow>& rows);
  // Empties values, then gives each row's value under its name.
  void GetPropertyValues(PropValueMap& values);
  // The rows as the grid shows them.
  const std::vector<PropGridRow>& rows() const { return rows_; }
  // The engineer edits a value in the grid.
  void EditValue(const CString& name, const COleVariant& value);
  // The engineer types into a row (no text: its default, "<默认>" where the row offers it, else
  // -9999 in a number row): a number row, and a row offering "<默认>", refuse text that is no number
  // of their type, with a message, and keep their value.
  bool EditGridRow(const std::wstring& name, const std::wstring* text) override;

 private:
  std::vector<PropGridRow> rows_;
  std::vector<bool> offersDefault_;  // per row: "<默认>" is its choice
};
