#pragma once
// The one printf-style formatter of the project, with the Windows C runtime's rules:
// in a wide format "%s" takes a wide string and "%S" a narrow one (the other way round in a narrow
// format); "%hs"/"%ls"/"%ws" and "%hc"/"%lc"/"%C" as there; "%I64d" and "%p" with 16 upper-case digits.
// Numbers are formatted in the "C" locale. Narrow strings are taken in the ANSI code page.
#include <cstdarg>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace kvq {

// How e/E/g/G conversions show their exponent: the C library's at least two digits, or at least
// three as the older Windows runtime printed them ("1.000000e-009"); the field width counts the
// widened exponent. Exact halves are rounded to even ("%.0f" of 0.5, 1.5, 2.5 gives 0, 2, 2).
struct NumberForm {
  int minExponentDigits = 2;
};

// Formats into a string; nullopt when the format is malformed.
std::optional<std::wstring> FormatWideV(const wchar_t* format, va_list args);
std::optional<std::string> FormatNarrowV(const char* format, va_list args);
std::optional<std::wstring> FormatWideV(const NumberForm& form, const wchar_t* format, va_list args);
// Appends the formatted text to out; false, with out as it was, when the format is malformed.
bool AppendFormatWideV(const NumberForm& form, std::wstring& out, const wchar_t* format, va_list args);

// Appends the text of a wide format as its bytes when every character of it is ASCII, so that a
// writer in a code page that keeps ASCII skips the wide text and its conversion; false, with out as
// it was, when the format is malformed or any character of the text is not ASCII.
bool AppendFormatAsciiV(std::string& out, const wchar_t* format, va_list args);
// Appends wide text of ASCII characters as its bytes; false, with out as it was, for any other text.
bool AppendAscii(std::string& out, std::wstring_view text);

// Appends the number as "%.<precision>f" gives it (a negative precision counts as none: six
// decimals), without a format to parse: for writers that put many numbers into a line of their own.
void AppendFixed(std::wstring& out, double value, int precision);
void AppendFixed(std::string& out, double value, int precision);

// Formats; a malformed format gives an empty string.
std::wstring FormatWide(const wchar_t* format, ...);
std::string FormatNarrow(const char* format, ...);

}  // namespace kvq

// _vsnwprintf / _vsnprintf: writes at most count characters; returns the length written without
// terminator when it fits (the terminator is added when there is room), or -1 when the text is
// longer than count or the format is malformed.
int _vsnwprintf(wchar_t* buffer, std::size_t count, const wchar_t* format, va_list args);
int _snwprintf(wchar_t* buffer, std::size_t count, const wchar_t* format, ...);
int swprintf_s(wchar_t* buffer, std::size_t count, const wchar_t* format, ...);
int _vsnprintf(char* buffer, std::size_t count, const char* format, va_list args);
int _snprintf(char* buffer, std::size_t count, const char* format, ...);
int sprintf_s(char* buffer, std::size_t count, const char* format, ...);
