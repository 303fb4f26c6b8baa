// Names as arguments of batch-file lines.
#include "export/common/BatchText.h"

#include <algorithm>

namespace kvq::exporter {

namespace {

// Characters cmd.exe gives a meaning of its own outside double quotes.
constexpr std::wstring_view kBatchSpecialChars = L" &|<>^(),;=";

bool CannotStandInBatchArgument(wchar_t ch) {
  return ch == L'"' || ch < 0x20 || ch == 0x7F || (ch >= 0x80 && ch < 0xA0) || ch == 0x2028 || ch == 0x2029;
}

}  // namespace

std::optional<std::wstring> BatchArgument(std::wstring_view text) {
  if (text.empty() || std::any_of(text.begin(), text.end(), CannotStandInBatchArgument)) return std::nullopt;
  std::wstring argument;
  for (const wchar_t ch : text) {
    argument += ch;
    if (ch == L'%') argument += L'%';
  }
  const bool quoted = text.find_first_of(kBatchSpecialChars) != std::wstring_view::npos;
  return quoted ? L"\"" + argument + L"\"" : argument;
}

}  // namespace kvq::exporter
