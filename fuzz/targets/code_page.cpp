// Code-page conversions of the Win32 calls and the whole-string helpers. The first byte picks the
// code page, the rest is the text. Bytes that decode encode back to the same text, and to the same
// bytes where the code page has one code per character; the calls' size queries agree with the
// conversions; UTF-8 and UTF-16 read from bytes write back and read the same.
#include "FuzzSupport.h"

#include "win/CodePage.h"

#include <array>
#include <string>
#include <vector>

namespace {

constexpr std::array<UINT, 4> kCodePages = {936, 1252, 65001, 950};

// Big5 (950) gives some characters two codes (0xF9F9 and 0xA2A4 both decode to U+2550), so that
// only the text, not the bytes, comes back there.
bool HasOneCodePerCharacter(UINT codePage) { return codePage != 950; }

// The Win32 call in both steps: the size asked for first, then the conversion into that size.
void RequireMultiByteCallsAgree(UINT codePage, std::string_view bytes, const std::optional<std::wstring>& wide) {
  const int length = static_cast<int>(bytes.size());
  const int needed = MultiByteToWideChar(codePage, 0, bytes.data(), length, nullptr, 0);
  if (!wide || bytes.empty()) return;
  kvq::fuzz::Require(needed > 0, "text that decodes has no size in the Win32 call");
  std::vector<wchar_t> out(static_cast<std::size_t>(needed));
  kvq::fuzz::Require(MultiByteToWideChar(codePage, 0, bytes.data(), length, out.data(), needed) == needed,
                     "the Win32 call converts to another size than it asked for");
  kvq::fuzz::Require(std::wstring(out.begin(), out.end()) == *wide, "the Win32 call decodes to other text");
  const int narrow = WideCharToMultiByte(codePage, 0, out.data(), needed, nullptr, 0, nullptr, nullptr);
  std::vector<char> back(static_cast<std::size_t>(narrow > 0 ? narrow : 1));
  kvq::fuzz::Require(
      WideCharToMultiByte(codePage, 0, out.data(), needed, back.data(), narrow, nullptr, nullptr) == narrow,
      "the Win32 call encodes to another size than it asked for");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  kvq::fuzz::StartInput();
  const UINT codePage = kCodePages[data[0] % kCodePages.size()];
  const std::string_view bytes = kvq::fuzz::Bytes(data + 1, size - 1);
  if (!IsCodePageSupported(codePage)) return 0;

  const std::optional<std::wstring> wide = kvq::CodePageToWideString(bytes, codePage);
  if (wide) {
    const std::string encoded = kvq::WideToCodePageString(*wide, codePage);
    if (HasOneCodePerCharacter(codePage))
      kvq::fuzz::Require(encoded == bytes, "text that decodes does not encode back to the same bytes");
    kvq::fuzz::Require(kvq::CodePageToWideString(encoded, codePage) == wide,
                       "text that decodes does not survive encoding");
  }
  RequireMultiByteCallsAgree(codePage, bytes, wide);

  kvq::fuzz::Require(SetAnsiCodePage(codePage), "a code page the conversions know is refused");
  const std::wstring replaced = kvq::AnsiToWideReplacing(bytes);
  kvq::fuzz::Require(replaced.size() <= bytes.size(), "decoding made more characters than bytes");
  if (wide) kvq::fuzz::Require(replaced == *wide, "decoding with replacement changed text that decodes");
  kvq::fuzz::Require(kvq::AnsiToWide(bytes) == wide.value_or(std::wstring()), "the ANSI conversion differs");

  const std::wstring utf16 = kvq::Utf16LEToWide(bytes);
  kvq::fuzz::Require(kvq::Utf16LEToWide(kvq::WideToUtf16LE(utf16)) == utf16, "UTF-16 does not read back the same");
  const std::wstring utf8 = kvq::Utf8ToWide(bytes);
  kvq::fuzz::Require(kvq::Utf8ToWide(kvq::WideToUtf8(utf8)) == utf8, "UTF-8 does not read back the same");
  return 0;
}
