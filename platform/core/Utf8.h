#pragma once
// UTF-8 conversions of wide text, the form the host program's terminal and the JSON files take.
#include <string>
#include <string_view>

namespace kvq {
std::string WideToUtf8(std::wstring_view text);
std::wstring Utf8ToWide(std::string_view bytes);  // invalid sequences become U+FFFD
}  // namespace kvq
