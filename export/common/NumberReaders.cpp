// Reading the next number of a line.
#include "export/common/NumberReaders.h"

#include <algorithm>
#include <climits>
#include <cwchar>
#include <string>

namespace kvq::exporter {

namespace {

bool StartsNumber(wchar_t c, bool withPlus) {
  return c == L'-' || c == L'.' || (c >= L'0' && c <= L'9') || (withPlus && c == L'+');
}

bool InNumber(wchar_t c, bool withPlus) { return StartsNumber(c, withPlus) || c == L'E' || c == L'e'; }

bool IsIntegerRunCharacter(wchar_t c) { return c == L'+' || c == L'-' || (c >= L'0' && c <= L'9'); }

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

int NextIntInString(std::size_t& at, const std::wstring& text) {
  constexpr std::size_t kLongestRun = 49;
  while (at < text.size() && !IsIntegerRunCharacter(text[at]) && text[at] != L'.') ++at;
  if (at >= text.size()) return -1;
  if (text[at] == L'.') {
    ++at;  // a "." starts no run: it reads as 0 and is passed
    return 0;
  }
  const std::size_t start = at;
  while (at < text.size() && IsIntegerRunCharacter(text[at])) ++at;
  const std::wstring run = text.substr(start, std::min(at - start, kLongestRun));
  const long long value = std::wcstoll(run.c_str(), nullptr, 10);
  return static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX));
}

}  // namespace kvq::exporter
