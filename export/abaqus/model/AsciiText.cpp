// The non-ASCII test of job names.
#include "export/abaqus/model/AsciiText.h"

#include <algorithm>

namespace kvq::abaqus {

bool HasNonAsciiChar(const CString& text) {
  const std::wstring& chars = text.str();
  return std::any_of(chars.begin(), chars.end(), [](wchar_t ch) { return static_cast<unsigned long>(ch) > 127; });
}

}  // namespace kvq::abaqus
