// The character tests of job names and deck lines.
#include "export/abaqus/model/AsciiText.h"

#include <algorithm>

namespace kvq::abaqus {

namespace {

bool IsControlChar(wchar_t ch) { return ch < 0x20 || ch == 0x7F || (ch >= 0x80 && ch < 0xA0) || ch == 0x2028 || ch == 0x2029; }

bool IsJobNameChar(wchar_t ch) {
  return (ch >= L'a' && ch <= L'z') || (ch >= L'A' && ch <= L'Z') || (ch >= L'0' && ch <= L'9') || ch == L'_' ||
         ch == L'-' || ch == L'.';
}

}  // namespace

bool HasNonAsciiChar(const CString& text) {
  const std::wstring& chars = text.str();
  return std::any_of(chars.begin(), chars.end(), [](wchar_t ch) { return static_cast<unsigned long>(ch) > 127; });
}

bool IsPlainJobName(const CString& text) {
  const std::wstring& chars = text.str();
  return !chars.empty() && std::all_of(chars.begin(), chars.end(), IsJobNameChar);
}

bool HasControlChar(const CString& text) {
  const std::wstring& chars = text.str();
  return std::any_of(chars.begin(), chars.end(), IsControlChar);
}

CString OnOneLine(const CString& text) {
  std::wstring chars = text.str();
  std::replace_if(chars.begin(), chars.end(), IsControlChar, L'?');
  return CString(chars.c_str());
}

}  // namespace kvq::abaqus
