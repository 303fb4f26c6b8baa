#include "plugin/services/VornPropDialog.h"

void CDlgVornProp::GetPropertyValues(PropValueMap& values) {
  for (const auto& row : rows_) values[row.name] = row.value;
}

void CDlgVornProp::EditValue(const CString& name, const COleVariant& value) {
  for (auto& row : rows_)
    if (row.name == name) row.value = value;
}
