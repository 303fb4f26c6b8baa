// Reading the next number of a line.
#include "export/common/NumberReaders.h"

#include <cwchar>
#include <string>

namespace kvq::exporter {

namespace {

bool StartsNumber(wchar_t c, bool withPlus) {
  return c == L'-' || c == L'.' || (c >= L'0' && c <= L'9') || (withPlus && c == L'+');
}

bool InNumber(wchar_t c, bool withPlus) { return StartsNumber(c, withPlus) || c == L'E' || c == L'e'; }

double ParseNext(int& position, const wchar_t* text, bool withPlus) {
  const int length = text != nullptr ? static_cast<int>(std::wcslen(text)) : 0;
  if (position < 0 || position >= length) {
    position = length;
    return 0.0;
  }
  while (position < length && !StartsNumber(text[position], withPlus)) ++position;
  if (position == length) return -1.0;
  const int start = position;
  while (position < length && InNumber(text[position], withPlus)) ++position;
  const std::wstring number(text + start, static_cast<std::size_t>(position - start));
  return std::wcstod(number.c_str(), nullptr);
}

}  // namespace

double ParseNextNumber(int& position, const wchar_t* text) { return ParseNext(position, text, false); }

double ParseNextSignedNumber(int& position, const wchar_t* text) { return ParseNext(position, text, true); }

}  // namespace kvq::exporter
