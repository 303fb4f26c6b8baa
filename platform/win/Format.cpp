#include "win/Format.h"

#include "win/CodePage.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <cwchar>
#include <limits>
#include <string_view>
#include <type_traits>
#include <utility>

namespace {

enum class Length { None, Char, Short, Long, LongLong, LongDouble, Int64, Int32, Size, Wide };

struct Spec {
  int width = -1;
  int precision = -1;
  // The flags, each of which counts once whatever its place or repeats: "-", "0", "+", " ", "#".
  bool leftAlign = false;
  bool zeroPad = false;
  bool plus = false;
  bool space = false;
  bool alternate = false;
  Length length = Length::None;
  char type = 0;

  bool HasFlags() const { return leftAlign || zeroPad || plus || space || alternate; }
};

template <class CharT>
std::basic_string<CharT> Widen(std::string_view ascii) {
  return std::basic_string<CharT>(ascii.begin(), ascii.end());
}

// Appends text padded to the field width of the conversion.
template <class CharT>
void Pad(std::basic_string<CharT>& out, std::basic_string_view<CharT> text, const Spec& spec) {
  const std::size_t fill =
      spec.width > 0 && static_cast<int>(text.size()) < spec.width ? spec.width - text.size() : 0;
  if (!spec.leftAlign) out.append(fill, CharT(' '));
  out += text;
  if (spec.leftAlign) out.append(fill, CharT(' '));
}

std::string NumberSpec(const Spec& spec, const char* lengthMod, char type) {
  std::string s = "%";
  if (spec.leftAlign) s += '-';
  if (spec.zeroPad) s += '0';
  if (spec.plus) s += '+';
  if (spec.space) s += ' ';
  if (spec.alternate) s += '#';
  if (spec.width >= 0) s += std::to_string(spec.width);
  if (spec.precision >= 0) {
    s += '.';
    s += std::to_string(spec.precision);
  }
  s += lengthMod;
  s += type;
  return s;
}

template <class... Args>
std::string CFormat(const std::string& spec, Args... args) {
  // Most conversions fit the stack buffer and need one call; longer texts a second one.
  char buffer[128];
  const int n = std::snprintf(buffer, sizeof buffer, spec.c_str(), args...);
  if (n < 0) return {};
  if (static_cast<std::size_t>(n) < sizeof buffer) return std::string(buffer, static_cast<std::size_t>(n));
  std::string text(static_cast<size_t>(n) + 1, '\0');
  std::snprintf(text.data(), text.size(), spec.c_str(), args...);
  text.resize(static_cast<size_t>(n));
  return text;
}

// The longest precision the fixed-notation path takes; longer ones go through the C library.
constexpr int kMaxPlainFixedPrecision = 40;
// The most characters a number of that path takes: the largest double has 309 digits before the point.
constexpr std::size_t kMaxPlainNumberChars = 320 + kMaxPlainFixedPrecision;

// Appends the characters of a number right-aligned in the field width, as a conversion without
// flags pads it.
template <class CharT>
void AppendRightAligned(std::basic_string<CharT>& out, const char* begin, const char* end, int width) {
  const auto size = static_cast<int>(end - begin);
  if (width > size) out.append(static_cast<std::size_t>(width - size), CharT(' '));
  if constexpr (std::is_same_v<CharT, char>) {
    out.append(begin, static_cast<std::size_t>(size));
  } else {
    CharT widened[kMaxPlainNumberChars];
    std::copy(begin, end, widened);
    out.append(widened, static_cast<std::size_t>(size));
  }
}

// Exact powers of ten 10^0 ... 10^9.
constexpr std::uint64_t kPowersOfTen[] = {1,      10,      100,      1000,      10000,
                                          100000, 1000000, 10000000, 100000000, 1000000000};

// Fixed notation of a finite number below 1e9 in magnitude with at most nine decimals, computed
// exactly: the double is m * 2^e with e < 0 there, so the number scaled by 10^precision is the
// integer m * 10^precision shifted right by -e, and the bits shifted out decide the rounding to
// the nearest, exact halves to even, as the C library rounds. The end of the text written at at,
// or null for a number or precision this does not cover.
char* SmallFixed(char* at, double value, int precision) {
  if (!(std::fabs(value) < 1e9) || precision < 0 || precision > 9) return nullptr;
  std::uint64_t bits;
  std::memcpy(&bits, &value, sizeof bits);
  const auto biased = static_cast<int>((bits >> 52) & 0x7FF);
  const std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);
  const std::uint64_t mantissa = biased == 0 ? fraction : fraction | (std::uint64_t{1} << 52);
  const int shift = biased == 0 ? 1074 : 1075 - biased;  // -e, above 22 for every number below 1e9
  const std::uint64_t scale = kPowersOfTen[precision];
  const unsigned __int128 scaled = static_cast<unsigned __int128>(mantissa) * scale;  // below 2^83
  std::uint64_t units = 0;  // the number in units of the last decimal, rounded
  if (shift < 128) {
    const unsigned __int128 whole = scaled >> shift;
    const unsigned __int128 rest = scaled - (whole << shift);
    const unsigned __int128 half = static_cast<unsigned __int128>(1) << (shift - 1);
    units = static_cast<std::uint64_t>(whole);
    if (rest > half || (rest == half && (units & 1) != 0)) ++units;
  }
  if (std::signbit(value)) *at++ = '-';
  at = std::to_chars(at, at + 12, units / scale).ptr;
  if (precision == 0) return at;
  *at++ = '.';
  std::uint64_t decimals = units % scale;
  for (int k = precision; k > 0; --k) {
    at[k - 1] = static_cast<char>('0' + decimals % 10);
    decimals /= 10;
  }
  return at + precision;
}

// "%f", "%.Nf" and "%W.Nf" of a finite number without flags, exactly for the common small numbers,
// else through std::to_chars: both give the same correctly rounded digits as the C library (exact
// halves to even, a negative zero and a negative number rounding to zero keep their "-"), without
// building a format and running it. False, with nothing appended, for any other conversion.
template <class CharT>
bool AppendPlainFixed(std::basic_string<CharT>& out, const Spec& spec, double value) {
  const int precision = spec.precision < 0 ? 6 : spec.precision;
  if (spec.HasFlags() || !std::isfinite(value) || precision > kMaxPlainFixedPrecision) return false;
  char digits[kMaxPlainNumberChars];
  const char* end = SmallFixed(digits, value, precision);
  if (end == nullptr) {
    const auto [last, error] =
        std::to_chars(digits, digits + sizeof digits, value, std::chars_format::fixed, precision);
    if (error != std::errc()) return false;
    end = last;
  }
  AppendRightAligned(out, digits, end, spec.width);
  return true;
}

// "%d" and "%Wd" of an integer without flags or precision, through std::to_chars. False, with
// nothing appended, for any other conversion.
template <class CharT, class Integer>
bool AppendPlainInteger(std::basic_string<CharT>& out, const Spec& spec, Integer value) {
  if (spec.HasFlags() || spec.precision >= 0) return false;
  char digits[24];
  const auto [end, error] = std::to_chars(digits, digits + sizeof digits, value);
  if (error != std::errc()) return false;
  AppendRightAligned(out, digits, end, spec.width);
  return true;
}

// True when every character of the text is ASCII.
template <class CharT>
bool IsAscii(const CharT* s, std::size_t n) {
  for (std::size_t i = 0; i < n; ++i)
    if (static_cast<std::make_unsigned_t<CharT>>(s[i]) >= 0x80) return false;
  return true;
}

// Appends the string argument of %s/%S/%c/%C padded to the field width. Text of the output's
// character type goes in as it is, other text through the ANSI code page; into the narrow output of
// a wide format (FormatT wide, OutT narrow) only ASCII text goes, as its bytes: false for any other.
template <class FormatT, class OutT, class ArgT>
bool PadArgument(std::basic_string<OutT>& out, const ArgT* s, std::size_t n, const Spec& spec) {
  if constexpr (!std::is_same_v<FormatT, OutT>) {
    if (!IsAscii(s, n)) return false;
  }
  if constexpr (std::is_same_v<ArgT, OutT>)
    Pad<OutT>(out, std::basic_string_view<OutT>(s, n), spec);
  else if constexpr (!std::is_same_v<FormatT, OutT>)
    Pad<OutT>(out, std::basic_string<OutT>(s, s + n), spec);
  else if constexpr (std::is_same_v<OutT, char>)
    Pad<OutT>(out, kvq::WideToAnsi(std::wstring_view(s, n)), spec);
  else
    Pad<OutT>(out, kvq::AnsiToWideReplacing(std::string_view(s, n)), spec);
  return true;
}

template <class CharT>
size_t BoundedLength(const CharT* s, int precision) {
  size_t n = 0;
  while ((precision < 0 || n < static_cast<size_t>(precision)) && s[n]) ++n;
  return n;
}

// Reads the digits of a width or precision; false when the number does not fit an int.
template <class CharT>
bool ReadCount(const CharT*& p, int& value) {
  value = 0;
  while (*p >= CharT('0') && *p <= CharT('9')) {
    const int digit = static_cast<int>(*p++ - CharT('0'));
    if (value > (std::numeric_limits<int>::max() - digit) / 10) return false;
    value = value * 10 + digit;
  }
  return true;
}

// Pads a number to the field width: zeros go after its sign when the conversion asks for them.
template <class CharT>
void PadNumber(std::basic_string<CharT>& out, std::string text, const Spec& spec) {
  if (spec.width > 0 && static_cast<int>(text.size()) < spec.width) {
    const std::size_t fill = static_cast<std::size_t>(spec.width) - text.size();
    const bool finite = text.find_first_of("0123456789") != std::string::npos &&
                        text.find_first_of("inIN") == std::string::npos;
    if (spec.leftAlign) {
      text.append(fill, ' ');
    } else if (spec.zeroPad && finite) {
      const std::size_t afterSign = (text[0] == '-' || text[0] == '+' || text[0] == ' ') ? 1 : 0;
      text.insert(afterSign, fill, '0');
    } else {
      text.insert(0, fill, ' ');
    }
  }
  out.append(text.begin(), text.end());
}

// Gives the exponent of an e/E/g/G conversion at least minDigits digits ("1e-05" → "1e-005").
std::string WidenExponent(std::string text, int minDigits) {
  const std::size_t e = text.find_last_of("eE");
  if (e == std::string::npos || e + 2 >= text.size() || (text[e + 1] != '+' && text[e + 1] != '-')) return text;
  const std::size_t digits = text.size() - (e + 2);
  if (static_cast<int>(digits) < minDigits) text.insert(e + 2, static_cast<std::size_t>(minDigits) - digits, '0');
  return text;
}

// Appends literal text of the format. Into the narrow output of a wide format only ASCII text
// goes, as its bytes: false for any other.
template <class CharT, class OutT>
bool AppendLiteral(std::basic_string<OutT>& out, const CharT* text, std::size_t n) {
  if constexpr (std::is_same_v<CharT, OutT>) {
    out.append(text, n);
  } else {
    // Narrowed in chunks on the stack, so that the output grows once per chunk.
    OutT chunk[64];
    std::size_t filled = 0;
    for (std::size_t i = 0; i < n; ++i) {
      if (static_cast<std::make_unsigned_t<CharT>>(text[i]) >= 0x80) return false;
      chunk[filled++] = static_cast<OutT>(text[i]);
      if (filled == std::size(chunk)) {
        out.append(chunk, filled);
        filled = 0;
      }
    }
    out.append(chunk, filled);
  }
  return true;
}

// Formats into output of the format's own character type, or a wide format into narrow output
// that only ASCII text goes into (false for a text with any other character).
template <class CharT, class OutT = CharT>
bool FormatImpl(const CharT* format, va_list args, std::basic_string<OutT>& out, const kvq::NumberForm& form = {}) {
  constexpr bool kWide = sizeof(CharT) == sizeof(wchar_t);
  if (!format) return false;
  const CharT* p = format;
  while (*p) {
    if (*p != CharT('%')) {
      const CharT* literal = p;
      while (*p && *p != CharT('%')) ++p;
      if (!AppendLiteral(out, literal, static_cast<std::size_t>(p - literal))) return false;
      continue;
    }
    ++p;
    if (*p == CharT('%')) {
      out += OutT('%');
      ++p;
      continue;
    }
    Spec spec;
    for (;; ++p) {
      const CharT c = *p;
      if (c == CharT('-'))
        spec.leftAlign = true;
      else if (c == CharT('0'))
        spec.zeroPad = true;
      else if (c == CharT('+'))
        spec.plus = true;
      else if (c == CharT(' '))
        spec.space = true;
      else if (c == CharT('#'))
        spec.alternate = true;
      else
        break;
    }
    // A width or precision that does not fit an int makes the format malformed.
    if (*p == CharT('*')) {
      spec.width = va_arg(args, int);
      if (spec.width == std::numeric_limits<int>::min()) return false;
      if (spec.width < 0) {
        spec.leftAlign = true;
        spec.width = -spec.width;
      }
      ++p;
    } else if (*p >= CharT('0') && *p <= CharT('9')) {
      if (!ReadCount(p, spec.width)) return false;
    }
    if (*p == CharT('.')) {
      ++p;
      if (*p == CharT('*')) {
        spec.precision = va_arg(args, int);
        if (spec.precision < 0) spec.precision = -1;  // a negative precision counts as none
        ++p;
      } else if (!ReadCount(p, spec.precision)) {
        return false;
      }
    }
    // Length modifiers, including the Microsoft ones.
    if (*p == CharT('h')) {
      ++p;
      spec.length = Length::Short;
      if (*p == CharT('h')) {
        ++p;
        spec.length = Length::Char;
      }
    } else if (*p == CharT('l')) {
      ++p;
      spec.length = Length::Long;
      if (*p == CharT('l')) {
        ++p;
        spec.length = Length::LongLong;
      }
    } else if (*p == CharT('L')) {
      ++p;
      spec.length = Length::LongDouble;
    } else if (*p == CharT('w')) {
      ++p;
      spec.length = Length::Wide;
    } else if (*p == CharT('z') || *p == CharT('j') || *p == CharT('t')) {
      ++p;
      spec.length = Length::Size;
    } else if (*p == CharT('I')) {
      if (p[1] == CharT('6') && p[2] == CharT('4')) {
        p += 3;
        spec.length = Length::Int64;
      } else if (p[1] == CharT('3') && p[2] == CharT('2')) {
        p += 3;
        spec.length = Length::Int32;
      } else {
        ++p;
        spec.length = Length::Size;
      }
    }
    CharT type = *p;
    if (!type) return false;
    ++p;
    switch (type) {
      case CharT('d'):
      case CharT('i'):
      case CharT('u'):
      case CharT('o'):
      case CharT('x'):
      case CharT('X'): {
        char t = static_cast<char>(type);
        bool isSigned = t == 'd' || t == 'i';
        const bool decimal = t == 'd' || t == 'i' || t == 'u';
        std::string text;
        switch (spec.length) {
          case Length::LongLong:
          case Length::Int64:
          case Length::Size:
            if (isSigned) {
              const long long v = va_arg(args, long long);
              if (!AppendPlainInteger(out, spec, v)) text = CFormat(NumberSpec(spec, "ll", t), v);
            } else {
              const unsigned long long v = va_arg(args, unsigned long long);
              if (!decimal || !AppendPlainInteger(out, spec, v)) text = CFormat(NumberSpec(spec, "ll", t), v);
            }
            break;
          case Length::Long:
            // "long" is 32-bit in the Windows runtime the formats were written for.
          default: {
            int v = va_arg(args, int);
            if (spec.length == Length::Short) v = isSigned ? static_cast<short>(v) : static_cast<unsigned short>(v);
            if (spec.length == Length::Char) v = isSigned ? static_cast<signed char>(v) : static_cast<unsigned char>(v);
            if (isSigned) {
              if (!AppendPlainInteger(out, spec, v)) text = CFormat(NumberSpec(spec, "", t), v);
            } else {
              const auto u = static_cast<unsigned>(v);
              if (!decimal || !AppendPlainInteger(out, spec, u)) text = CFormat(NumberSpec(spec, "", t), u);
            }
          }
        }
        out.append(text.begin(), text.end());
        break;
      }
      case CharT('e'):
      case CharT('E'):
      case CharT('f'):
      case CharT('F'):
      case CharT('g'):
      case CharT('G'):
      case CharT('a'):
      case CharT('A'): {
        const double value = spec.length == Length::LongDouble ? static_cast<double>(va_arg(args, long double))
                                                               : va_arg(args, double);
        const bool widened = form.minExponentDigits > 2 && type != CharT('f') && type != CharT('F') &&
                             type != CharT('a') && type != CharT('A');
        if ((type == CharT('f') || type == CharT('F')) && AppendPlainFixed(out, spec, value)) break;
        if (!widened) {
          const std::string text = CFormat(NumberSpec(spec, "", static_cast<char>(type)), value);
          out.append(text.begin(), text.end());
          break;
        }
        // The width is applied after the exponent is widened, so that it counts the wider exponent.
        Spec unpadded = spec;
        unpadded.width = -1;
        unpadded.leftAlign = false;
        unpadded.zeroPad = false;
        PadNumber(out, WidenExponent(CFormat(NumberSpec(unpadded, "", static_cast<char>(type)), value),
                                     form.minExponentDigits),
                  spec);
        break;
      }
      case CharT('p'): {
        const std::string text =
            CFormat("%016llX", static_cast<unsigned long long>(reinterpret_cast<std::uintptr_t>(va_arg(args, void*))));
        Pad<OutT>(out, Widen<OutT>(text), spec);
        break;
      }
      case CharT('c'):
      case CharT('C'): {
        bool wideArg = spec.length == Length::Long || spec.length == Length::Wide ||
                       (spec.length != Length::Short && ((type == CharT('c')) == kWide));
        int v = va_arg(args, int);
        if (wideArg) {
          const wchar_t ch = static_cast<wchar_t>(v);
          if (!PadArgument<CharT>(out, &ch, 1, spec)) return false;
        } else {
          const char ch = static_cast<char>(v);
          if (!PadArgument<CharT>(out, &ch, 1, spec)) return false;
        }
        break;
      }
      case CharT('s'):
      case CharT('S'):
      case CharT('Z'): {
        bool wideArg = spec.length == Length::Long || spec.length == Length::Wide ||
                       (spec.length != Length::Short && ((type == CharT('s')) == kWide));
        if (wideArg) {
          const wchar_t* s = va_arg(args, const wchar_t*);
          if (!s) s = L"(null)";
          if (!PadArgument<CharT>(out, s, BoundedLength(s, spec.precision), spec)) return false;
        } else {
          const char* s = va_arg(args, const char*);
          if (!s) s = "(null)";
          if (!PadArgument<CharT>(out, s, BoundedLength(s, spec.precision), spec)) return false;
        }
        break;
      }
      default:
        // %n and unknown conversions are refused.
        return false;
    }
  }
  return true;
}

template <class CharT>
int BoundedFormat(CharT* buffer, std::size_t count, const CharT* format, va_list args) {
  std::basic_string<CharT> text;
  if (!FormatImpl(format, args, text)) {
    if (buffer && count > 0) buffer[0] = CharT(0);
    return -1;
  }
  if (!buffer) return -1;
  if (text.size() > count) {
    std::copy(text.begin(), text.begin() + count, buffer);
    return -1;
  }
  std::copy(text.begin(), text.end(), buffer);
  if (text.size() < count) buffer[text.size()] = CharT(0);
  return static_cast<int>(text.size());
}

// The secure variants always terminate and fail (returning -1, buffer emptied) when the text does not fit.
template <class CharT>
int SecureFormat(CharT* buffer, std::size_t count, const CharT* format, va_list args) {
  if (!buffer || count == 0) return -1;
  int n = BoundedFormat(buffer, count - 1, format, args);
  if (n < 0) {
    buffer[0] = CharT(0);
    return -1;
  }
  buffer[n] = CharT(0);
  return n;
}

}  // namespace

namespace kvq {

std::optional<std::wstring> FormatWideV(const wchar_t* format, va_list args) {
  return FormatWideV(NumberForm{}, format, args);
}

std::optional<std::string> FormatNarrowV(const char* format, va_list args) {
  std::string text;
  va_list copy;
  va_copy(copy, args);
  bool ok = FormatImpl(format, copy, text);
  va_end(copy);
  if (!ok) return std::nullopt;
  return text;
}

std::optional<std::wstring> FormatWideV(const NumberForm& form, const wchar_t* format, va_list args) {
  std::wstring text;
  if (!AppendFormatWideV(form, text, format, args)) return std::nullopt;
  return text;
}

bool AppendFormatWideV(const NumberForm& form, std::wstring& out, const wchar_t* format, va_list args) {
  const std::size_t before = out.size();
  va_list copy;
  va_copy(copy, args);
  const bool ok = FormatImpl(format, copy, out, form);
  va_end(copy);
  if (!ok) out.resize(before);
  return ok;
}

bool AppendFormatAsciiV(std::string& out, const wchar_t* format, va_list args) {
  const std::size_t before = out.size();
  va_list copy;
  va_copy(copy, args);
  const bool ok = FormatImpl(format, copy, out);
  va_end(copy);
  if (!ok) out.resize(before);
  return ok;
}

bool AppendAscii(std::string& out, std::wstring_view text) {
  const std::size_t before = out.size();
  const bool ok = AppendLiteral(out, text.data(), text.size());
  if (!ok) out.resize(before);
  return ok;
}

namespace {

template <class CharT>
void AppendFixedNumber(std::basic_string<CharT>& out, double value, int precision) {
  Spec spec;
  spec.precision = precision < 0 ? -1 : precision;
  if (AppendPlainFixed(out, spec, value)) return;
  const std::string text = CFormat(NumberSpec(spec, "", 'f'), value);
  out.append(text.begin(), text.end());
}

}  // namespace

void AppendFixed(std::wstring& out, double value, int precision) { AppendFixedNumber(out, value, precision); }

void AppendFixed(std::string& out, double value, int precision) { AppendFixedNumber(out, value, precision); }

std::wstring FormatWide(const wchar_t* format, ...) {
  va_list args;
  va_start(args, format);
  auto text = FormatWideV(format, args);
  va_end(args);
  return text ? std::move(*text) : std::wstring();
}

std::string FormatNarrow(const char* format, ...) {
  va_list args;
  va_start(args, format);
  auto text = FormatNarrowV(format, args);
  va_end(args);
  return text ? std::move(*text) : std::string();
}

}  // namespace kvq

int _vsnwprintf(wchar_t* buffer, std::size_t count, const wchar_t* format, va_list args) {
  va_list copy;
  va_copy(copy, args);
  int n = BoundedFormat(buffer, count, format, copy);
  va_end(copy);
  return n;
}

int _snwprintf(wchar_t* buffer, std::size_t count, const wchar_t* format, ...) {
  va_list args;
  va_start(args, format);
  int n = BoundedFormat(buffer, count, format, args);
  va_end(args);
  return n;
}

int swprintf_s(wchar_t* buffer, std::size_t count, const wchar_t* format, ...) {
  va_list args;
  va_start(args, format);
  int n = SecureFormat(buffer, count, format, args);
  va_end(args);
  return n;
}

int _vsnprintf(char* buffer, std::size_t count, const char* format, va_list args) {
  va_list copy;
  va_copy(copy, args);
  int n = BoundedFormat(buffer, count, format, copy);
  va_end(copy);
  return n;
}

int _snprintf(char* buffer, std::size_t count, const char* format, ...) {
  va_list args;
  va_start(args, format);
  int n = BoundedFormat(buffer, count, format, args);
  va_end(args);
  return n;
}

int sprintf_s(char* buffer, std::size_t count, const char* format, ...) {
  va_list args;
  va_start(args, format);
  int n = SecureFormat(buffer, count, format, args);
  va_end(args);
  return n;
}
