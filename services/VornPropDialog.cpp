#include "services/VornPropDialog.h"

#include "services/PropertyGridSetup.h"

#include <cwchar>

using kvq::services::kDefaultRowText;
using kvq::services::OffersDefault;

namespace {

// Only a single-precision -9999 stands for the program default: an integer or a double of any
// value, whatever its bits, is a value of its own.
bool IsDefaultMarker(const COleVariant& value) { return value.vt == VT_R4 && value.fltVal == kPropDefaultValue; }

// A default row's value as the float it stands for.
COleVariant DefaultRowValue(const COleVariant& value) {
  if (value.vt == VT_R4) return value;
  const CString text = value.AsText();
  if (text == kDefaultRowText) return COleVariant(kPropDefaultValue);
  return COleVariant(std::wcstof(text.GetString(), nullptr));
}

}  // namespace

BOOL CDlgVornProp::OnInitDialog() {
  CDialog::OnInitDialog();
  kvq::services::CreatePropertyGrid(*this, grid_);
  return TRUE;
}

void CDlgVornProp::OnSize(UINT type, int cx, int cy) {
  CDialog::OnSize(type, cx, cy);
  if (!GetSafeHwnd() || !grid_.GetSafeHwnd()) return;
  CRect client;
  GetClientRect(&client);
  Control(kvq::services::kGridPlaceholder).rect = client;
  grid_.MoveWindow(client, TRUE);
}

void CDlgVornProp::SetProperties(const std::vector<PropGridRow>& rows) {
  grid_.RemoveAll();
  bool described = false;
  for (const PropGridRow& row : rows) {
    CMFCPropertyGridProperty property;
    property.name = row.name;
    property.value = row.value;
    property.description = row.description;
    if (IsDefaultMarker(row.value)) {
      property.value = COleVariant(kDefaultRowText);
      property.options = {kDefaultRowText};
    }
    described = described || !row.description.IsEmpty();
    grid_.AddProperty(std::move(property));
  }
  if (!rows.empty()) grid_.SetCurSel(0);
  grid_.EnableDescriptionArea(described);
}

void CDlgVornProp::GetPropertyValues(PropValueMap& values) const {
  values.clear();
  for (const CMFCPropertyGridProperty& row : grid_.rows())
    values[row.name] = OffersDefault(row) ? DefaultRowValue(row.value) : row.value;
}

void CDlgVornProp::EditValue(const CString& name, const COleVariant& value) {
  for (int i = 0; i < grid_.GetPropertyCount(); ++i)
    if (grid_.GetProperty(i).name == name) grid_.GetProperty(i).value = value;
}

bool CDlgVornProp::EditGridRow(const std::wstring& name, const std::wstring* text) {
  return kvq::services::TypeIntoGrid(*this, grid_, name, text);
}
