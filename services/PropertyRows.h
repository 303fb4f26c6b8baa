#pragma once
// The values the sub-modules offer the engineer while picking: one row per value (name, value,
// description), and the values read back from the panel by name. A float value of -9999 stands for
// the program's default.
#include "mfc/CString.h"
#include "mfc/OleVariant.h"

#include <map>
#include <vector>

struct PropGridRow {
  CString name;
  COleVariant value;
  CString description;
};

using PropValueMap = std::map<CString, COleVariant>;

constexpr float kPropDefaultValue = -9999.0f;
