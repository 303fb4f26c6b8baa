#include "services/VornPropDialog.h"

#include "services/GridRowValue.h"

#include <cwchar>

namespace {

constexpr wchar_t kDefaultText[] = L"<默认>";

bool IsDefaultFloat(const COleVariant& value) { return value.vt == VT_R4 && value.fltVal == kPropDefaultValue; }

// A row's value as the float it stands for: text read as a decimal number (0 when it is none).
float FloatOf(const COleVariant& value) {
  if (value.vt != VT_BSTR) return static_cast<float>(value.AsDouble());
  return std::wcstof(value.bstrVal.GetString(), nullptr);
}

}  // namespace

void CDlgVornProp::SetProperties(const std::vector<PropGridRow>& rows) {
  rows_.clear();
  offersDefault_.clear();
  for (const PropGridRow& row : rows) {
    const bool isDefault = IsDefaultFloat(row.value);
    rows_.push_back(isDefault ? PropGridRow{row.name, COleVariant(kDefaultText), row.description} : row);
    offersDefault_.push_back(isDefault);
  }
}

void CDlgVornProp::GetPropertyValues(PropValueMap& values) {
  values.clear();
  for (size_t i = 0; i < rows_.size(); ++i) {
    const COleVariant& value = rows_[i].value;
    if (value.vt == VT_I4)
      values[rows_[i].name] = value;
    else if (offersDefault_[i] && value.vt == VT_BSTR && value.bstrVal == kDefaultText)
      values[rows_[i].name] = COleVariant(kPropDefaultValue);
    else
      values[rows_[i].name] = COleVariant(FloatOf(value));
  }
}

void CDlgVornProp::EditValue(const CString& name, const COleVariant& value) {
  for (auto& row : rows_)
    if (row.name == name) row.value = value;
}

bool CDlgVornProp::EditGridRow(const std::wstring& name, const std::wstring* text) {
  for (size_t i = 0; i < rows_.size(); ++i) {
    COleVariant& value = rows_[i].value;
    if (rows_[i].name != name.c_str()) continue;
    if (offersDefault_[i]) {
      COleVariant typed(0.0f);
      if (!text)
        value = COleVariant(kDefaultText);
      else if (kvq::services::TypeIntoGridRow(rows_[i].name, *text, typed))
        value = typed;
    } else if (text) {
      kvq::services::TypeIntoGridRow(rows_[i].name, *text, value);
    } else if (value.vt == VT_I4) {
      value.lVal = static_cast<LONG>(kPropDefaultValue);
    } else if (value.vt == VT_R4) {
      value.fltVal = kPropDefaultValue;
    } else if (value.vt == VT_R8) {
      value.dblVal = kPropDefaultValue;
    } else {
      value = COleVariant(kDefaultText);
    }
    return true;
  }
  return false;
}
