/*
 * Turns design-control text into numbers and looks up a floor's stage in a table that starts with
 * its own count.
 */
#include "generation/calcinfo/CalcInfoSettings.h"

#include "building/Parameters.h"
#include "services/DesignControlKeys.h"

#include <algorithm>
#include <cwchar>
#include <vector>

namespace kvq::gen {

namespace {
constexpr int kFloorStageParameter = 602;
}  // namespace

int32_t IntegerDesignKey(const wchar_t* key, const wchar_t* defaultValue) {
  CString value;
  ReadDesignControlKey(value, key, defaultValue, 1);
  // Parsing stops at the first character that does not fit, so "12.7" gives 12.
  return static_cast<int32_t>(std::wcstol(value.GetString(), nullptr, 10));
}

double DecimalDesignKey(const wchar_t* key, const wchar_t* defaultValue) {
  CString value;
  ReadDesignControlKey(value, key, defaultValue, 1);
  return std::wcstod(value.GetString(), nullptr);
}

int32_t FloorStageParameter(int32_t floor) {
  const std::vector<std::int32_t>& table = kvqGetPvelIntTable(kFloorStageParameter);
  if (floor < 1 || table.empty()) return 0;
  // The stated count is capped by the entries present: five entries starting with 10 serve floors
  // 1 to 4.
  const std::int64_t count = std::min<std::int64_t>(table[0], static_cast<std::int64_t>(table.size()) - 1);
  return floor <= count ? table[static_cast<std::size_t>(floor)] : 0;
}

}  // namespace kvq::gen
