#pragma once
// Case-insensitive comparison of wide text as the Windows string functions fold case: ASCII and
// the Latin-1 capitals fold to small letters, nothing else changes.
#include <string_view>

namespace kvq {

wchar_t FoldCase(wchar_t ch);
// Negative, 0 or positive as a sorts before, equal to or after b with case folded.
int CompareNoCase(std::wstring_view a, std::wstring_view b);

}  // namespace kvq
