/*
 * Checks a typed value against an inclusive range and, on refusal, shows the row's name, the value
 * and both limits.
 */
#include "coefficients/PanelValueRanges.h"

#include "mfc/MessageBox.h"
#include "resources/StringTable.h"
#include "resources/strings/CoefficientStringIds.h"
#include "win/Format.h"

namespace kvq::coefficients {

bool AcceptPanelValue(const CString& row, double value, PanelValueRange range) {
  // NaN fails both comparisons, so it is refused too.
  if (value >= range.lowest && value <= range.highest) return true;
  const std::wstring text = FormatWide(LoadResString(kStrPanelValueOutOfRange).GetString(), row.GetString(), value,
                                       range.lowest, range.highest);
  AfxMessageBox(text.c_str());
  return false;
}

}  // namespace kvq::coefficients
