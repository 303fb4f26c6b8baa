#pragma once
// Code-page conversion with the Win32 calling conventions, on iconv. The "ANSI code page" of the
// process is a setting (CP936 unless changed), because the module's narrow files are written in it.
// Wide text here is wchar_t holding whole code points; UTF-16 is produced and read explicitly at file
// boundaries through the helpers at the end.
#include "core/Utf8.h"
#include "win/WinTypes.h"

#include <optional>
#include <string>
#include <string_view>

UINT GetACP();
// Sets the process's ANSI code page (936, 1252, 65001, ...). Unknown pages are refused (false).
bool SetAnsiCodePage(UINT codePage);
// Whether iconv knows this code page.
bool IsCodePageSupported(UINT codePage);

// Win32 semantics: a source length of -1 includes the terminator in the conversion and the count;
// a destination size of 0 asks for the needed size only; 0 means failure (too small or bad input).
int MultiByteToWideChar(UINT codePage, DWORD flags, const char* src, int srcLength, wchar_t* dst, int dstCapacity);
int WideCharToMultiByte(UINT codePage, DWORD flags, const wchar_t* src, int srcLength, char* dst, int dstCapacity,
                        const char* defaultChar, BOOL* usedDefaultChar);

namespace kvq {
// Whole-string conversions. Characters the code page lacks become defaultChar (when given) on the
// way out; bytes that do not decode make the inward conversion fail.
std::string WideToCodePageString(std::wstring_view text, UINT codePage, const char* defaultChar = "#");
std::optional<std::wstring> CodePageToWideString(std::string_view bytes, UINT codePage);
std::string WideToAnsi(std::wstring_view text);   // ANSI code page, "#" for what it lacks
std::wstring AnsiToWide(std::string_view bytes);  // ANSI code page; undecodable input gives ""
// ANSI code page; each byte that does not decode becomes U+FFFD, as the Win32 conversion gives it.
std::wstring AnsiToWideReplacing(std::string_view bytes);

// UTF-16LE code units as bytes, surrogate pairs for code points above U+FFFF.
std::string WideToUtf16LE(std::wstring_view text);
std::u16string WideToUtf16(std::wstring_view text);
std::wstring Utf16ToWide(std::u16string_view units);
// Bytes in UTF-16LE; an odd final byte is ignored, an unpaired surrogate becomes U+FFFD.
std::wstring Utf16LEToWide(std::string_view bytes);
}  // namespace kvq
