#pragma once
// The property-grid dialog hosted by the property panel (template 1002). Until the property dialogs
// are built this keeps the rows and reads them back as the engineer left them.
#include "mfc/Dialog.h"
#include "plugin/services/PropertyRows.h"

class CDlgVornProp : public CDialog {
 public:
  static constexpr UINT kTemplateId = 1002;
  CDlgVornProp() : CDialog(kTemplateId) {}

  void SetProperties(const std::vector<PropGridRow>& rows) { rows_ = rows; }
  void GetPropertyValues(PropValueMap& values);
  const std::vector<PropGridRow>& rows() const { return rows_; }
  // The engineer edits a value in the grid.
  void EditValue(const CString& name, const COleVariant& value);
  // The engineer types into a row (no text: its default, -9999 in a number row): a number row
  // refuses text that is no number of its type, with a message, and keeps its value.
  bool EditGridRow(const std::wstring& name, const std::wstring* text) override;

 private:
  std::vector<PropGridRow> rows_;
};
