#include "services/GridRowValue.h"

#include "mfc/MessageBox.h"
#include "resources/StringTable.h"
#include "resources/strings/ServicesStringIds.h"

#include <cerrno>
#include <cmath>
#include <cwchar>
#include <cwctype>
#include <limits>

namespace kvq::services {

namespace {

// The text without surrounding blanks, or empty when nothing else is left.
std::wstring Trimmed(const std::wstring& text) {
  size_t first = 0, last = text.size();
  while (first < last && std::iswspace(text[first])) ++first;
  while (last > first && std::iswspace(text[last - 1])) --last;
  return text.substr(first, last - first);
}

bool ToFiniteNumber(const std::wstring& text, double& number) {
  if (text.empty()) return false;
  wchar_t* end = nullptr;
  number = std::wcstod(text.c_str(), &end);
  return end && *end == 0 && std::isfinite(number);
}

bool ToInt(const std::wstring& text, LONG& number) {
  if (text.empty()) return false;
  wchar_t* end = nullptr;
  errno = 0;
  const long long parsed = std::wcstoll(text.c_str(), &end, 10);
  if (!end || *end != 0 || errno == ERANGE || parsed < std::numeric_limits<LONG>::min() ||
      parsed > std::numeric_limits<LONG>::max())
    return false;
  number = static_cast<LONG>(parsed);
  return true;
}

}  // namespace

void RefuseGridValue(unsigned int stringId, const CString& name, const std::wstring& text) {
  CString message;
  message.Format(LoadResString(stringId).GetString(), name.GetString(), text.c_str());
  AfxMessageBox(message.GetString(), MB_OK | MB_ICONWARNING);
}

bool TypeIntoGridRow(const CString& name, const std::wstring& text, COleVariant& value) {
  const std::wstring number = Trimmed(text);
  double parsed = 0;
  switch (value.vt) {
    case VT_I4: {
      LONG whole = 0;
      if (!ToInt(number, whole)) {
        RefuseGridValue(kStrGridValueNotWholeNumber, name, text);
        return false;
      }
      value.lVal = whole;
      return true;
    }
    case VT_R4:
    case VT_R8:
      if (!ToFiniteNumber(number, parsed) ||
          (value.vt == VT_R4 && std::fabs(parsed) > std::numeric_limits<float>::max())) {
        RefuseGridValue(kStrGridValueNotNumber, name, text);
        return false;
      }
      if (value.vt == VT_R4)
        value.fltVal = static_cast<float>(parsed);
      else
        value.dblVal = parsed;
      return true;
    default: value = COleVariant(CString(text.c_str())); return true;
  }
}

}  // namespace kvq::services
