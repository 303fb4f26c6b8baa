#include "win/TextCase.h"

#include <algorithm>

namespace kvq {

wchar_t FoldCase(wchar_t ch) {
  if (ch >= L'A' && ch <= L'Z') return ch - L'A' + L'a';
  if (ch >= 0xC0 && ch <= 0xDE && ch != 0xD7) return ch + 0x20;
  return ch;
}

int CompareNoCase(std::wstring_view a, std::wstring_view b) {
  size_t n = std::min(a.size(), b.size());
  for (size_t i = 0; i < n; ++i) {
    wchar_t x = FoldCase(a[i]);
    wchar_t y = FoldCase(b[i]);
    if (x != y) return x < y ? -1 : 1;
  }
  return a.size() == b.size() ? 0 : a.size() < b.size() ? -1 : 1;
}

}  // namespace kvq
