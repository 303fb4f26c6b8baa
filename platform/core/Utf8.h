#pragma once
// UTF-8 conversions of wide text, the form the host program's terminal and the JSON files take.
#include <string>
#include <string_view>

namespace kvq {
std::string WideToUtf8(std::wstring_view text);
std::wstring Utf8ToWide(std::string_view bytes);  // invalid sequences become U+FFFD
// The bytes as they may be shown: a byte that starts no valid UTF-8 sequence becomes "\xNN".
std::string EscapeInvalidUtf8(std::string_view bytes);
}  // namespace kvq
