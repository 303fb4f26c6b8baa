/*
 * Holds the property rows in memory and lets values be read, set directly, or typed in as text.
 * Rows are found by name, and a row's variant type decides what its default looks like.
 */
#include "plugin/services/VornPropDialog.h"

#include "plugin/services/GridRowValue.h"

namespace {
constexpr wchar_t kDefaultText[] = L"<默认>";
}  // namespace

void CDlgVornProp::GetPropertyValues(PropValueMap& values) {
  // Entries already in the map under other names stay.
  for (const auto& row : rows_) values[row.name] = row.value;
}

void CDlgVornProp::EditValue(const CString& name, const COleVariant& value) {
  // Sets every row of that name, whereas EditGridRow stops at the first.
  for (auto& row : rows_)
    if (row.name == name) row.value = value;
}

bool CDlgVornProp::EditGridRow(const std::wstring& name, const std::wstring* text) {
  for (auto& row : rows_) {
    if (row.name != name.c_str()) continue;
    if (text) {
      kvq::services::TypeIntoGridRow(row.name, *text, row.value);
    } else if (row.value.vt == VT_I4) {
      // Each number type is filled in its own variant member, so the row keeps its type.
      row.value.lVal = static_cast<LONG>(kPropDefaultValue);
    } else if (row.value.vt == VT_R4) {
      row.value.fltVal = kPropDefaultValue;
    } else if (row.value.vt == VT_R8) {
      row.value.dblVal = kPropDefaultValue;
    } else {
      // A row of any other type becomes a text row holding the default label.
      row.value = COleVariant(kDefaultText);
    }
    // True means that the row was found, even if the typed text was refused.
    return true;
  }
  return false;
}
