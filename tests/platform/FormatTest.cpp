#include "win/Format.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdarg>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

namespace {

TEST(FormatWide, FollowsWindowsRuntimeRules) {
  struct Case {
    std::wstring got;
    std::wstring want;
  };
  const Case cases[] = {
      {kvq::FormatWide(L"[%s] %s", L"INFO", L"墙元过长"), L"[INFO] 墙元过长"},
      {kvq::FormatWide(L"%S|%hs|%ls|%ws", "ab", "cd", L"ef", L"gh"), L"ab|cd|ef|gh"},
      {kvq::FormatWide(L"%c%C%lc", L'墙', 'x', L'y'), L"墙xy"},
      {kvq::FormatWide(L"%2d:%02d:%05.2f ", 1, 2, 5.5), L" 1:02:05.50 "},
      {kvq::FormatWide(L"%I64d %lld %ld", 1LL << 40, -3LL, 7L), L"1099511627776 -3 7"},
      {kvq::FormatWide(L"%-5s|%5s|%.2s", L"ab", L"cd", L"efgh"), L"ab   |   cd|ef"},
      {kvq::FormatWide(L"%.f,%.f", 2999.5, -0.4), L"3000,-0"},
      {kvq::FormatWide(L"%x %X %o %u %%", 255, 255, 8, 4000000000u), L"ff FF 10 4000000000 %"},
      {kvq::FormatWide(L"%e %g", 12345.678, 0.0001), L"1.234568e+04 0.0001"},
      {kvq::FormatWide(L"%*d|%-*d|", 4, 7, 3, 8), L"   7|8  |"},
      {kvq::FormatWide(L"%s", static_cast<const wchar_t*>(nullptr)), L"(null)"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.got, c.want);
}

// Appends the ASCII bytes of a wide format after "pre:"; a refusal must leave "pre:" as it was.
std::string AsciiAfterPrefix(const wchar_t* format, ...) {
  std::string out = "pre:";
  va_list args;
  va_start(args, format);
  const bool ok = kvq::AppendFormatAsciiV(out, format, args);
  va_end(args);
  return ok ? out : "refused " + out;
}

TEST(AppendFormatAsciiV, GivesTheWideFormatsTextAsBytesAndRefusesAnyOtherCharacter) {
  struct Case {
    std::string got;
    std::string want;
  };
  const Case cases[] = {
      {AsciiAfterPrefix(L"%d,%.3f,%.3f\n", 1000001, 1.5, -0.0625), "pre:1000001,1.500,-0.062\n"},
      {AsciiAfterPrefix(L"%s|%S|%hs|%ls|%c%C|%%", L"Slab", "F1", "C30", L"+", L'x', 'y'), "pre:Slab|F1|C30|+|xy|%"},
      {AsciiAfterPrefix(L"%-4s|%4s|%.2s|%3c", L"ab", L"cd", L"efgh", L'z'), "pre:ab  |  cd|ef|  z"},
      {AsciiAfterPrefix(L"%5.2f|%-6d|%05d|%+d|% d|%#x", 3.14159, 42, -42, 7, 7, 255), "pre: 3.14|42    |-0042|+7| 7|0xff"},
      {AsciiAfterPrefix(L"%E|%g|%I64d|%*d", 0.001, 1e-5, 1LL << 40, -4, 9), "pre:1.000000E-03|1e-05|1099511627776|9   "},
      {AsciiAfterPrefix(L"墙%d", 1), "refused pre:"},
      {AsciiAfterPrefix(L"%d%s", 1, L"墙"), "refused pre:"},
      {AsciiAfterPrefix(L"%S", "\xC7\xBD"), "refused pre:"},  // GBK bytes: not ASCII
      {AsciiAfterPrefix(L"%c", L'\u00E9'), "refused pre:"},
      {AsciiAfterPrefix(L"%d%q", 1), "refused pre:"},  // malformed
  };
  for (const auto& c : cases) EXPECT_EQ(c.got, c.want);
}

TEST(FormatNarrow, TakesNarrowStringsForPercentS) {
  EXPECT_EQ(kvq::FormatNarrow("%s=%S", "key", L"值"), "key=\xD6\xB5");  // GBK bytes of 值
}

TEST(FormatWide, RefusesBadFormats) {
  int n = 0;
  EXPECT_EQ(kvq::FormatWide(L"%n", &n), L"");
  EXPECT_EQ(kvq::FormatWide(L"abc%"), L"");
  EXPECT_EQ(kvq::FormatWide(L"%q", 1), L"");
  // Widths and precisions that do not fit an int, which a negative field width cannot mirror.
  EXPECT_EQ(kvq::FormatWide(L"%99999999999d", 1), L"");
  EXPECT_EQ(kvq::FormatWide(L"%.99999999999d", 1), L"");
  EXPECT_EQ(kvq::FormatWide(L"%*d", INT_MIN, 1), L"");
  EXPECT_EQ(kvq::FormatNarrow("%*d", INT_MIN, 1), "");
  // A negative precision from the arguments counts as none.
  EXPECT_EQ(kvq::FormatWide(L"%.*f|%.*s", -1, 0.5, -3, L"ab"), L"0.500000|ab");
}

// A narrow argument that does not decode in the ANSI code page shows its bytes as U+FFFD rather than
// vanishing with everything around it.
TEST(FormatWide, AnUndecodableNarrowArgumentStaysVisible) {
  EXPECT_EQ(kvq::FormatWide(L"[%S]", "ok\xFF!"), L"[ok\uFFFD!]");
  EXPECT_EQ(kvq::FormatWide(L"[%hs]", "\xD6"), L"[\uFFFD]");  // a lead byte without its trail
  EXPECT_EQ(kvq::FormatWide(L"[%S]", "\xD6\xB5"), L"[值]");
}

TEST(BoundedFormat, ReportsTruncationLikeTheWindowsRuntime) {
  wchar_t buffer[8];
  EXPECT_EQ(_snwprintf(buffer, 8, L"%d", 1234567), 7);
  EXPECT_STREQ(buffer, L"1234567");
  EXPECT_EQ(_snwprintf(buffer, 8, L"%d", 123456789), -1);
  EXPECT_EQ(std::wstring(buffer, 8), L"12345678");
  EXPECT_EQ(swprintf_s(buffer, 8, L"%s", L"12345678"), -1);
  EXPECT_STREQ(buffer, L"");
  char narrow[4];
  EXPECT_EQ(_snprintf(narrow, 4, "%s", "abc"), 3);
  EXPECT_STREQ(narrow, "abc");
}

// What the C library's printf gives for one number.
template <class Number>
std::string CLibraryText(const char* format, Number value) {
  char buffer[512];
  const int n = std::snprintf(buffer, sizeof buffer, format, value);
  return n < 0 ? std::string("(failed)") : std::string(buffer, static_cast<std::size_t>(n));
}

std::wstring Widened(const std::string& text) { return std::wstring(text.begin(), text.end()); }

// Plain fixed and decimal conversions take a shorter path than the C library; the text is the C
// library's, byte for byte, on the cases where rounding or the sign is hard.
TEST(FormatWide, FixedNotationIsTheCLibrarys) {
  std::vector<double> values = {
      0.0, -0.0, 0.5, 1.5, 2.5, -2.5, 3.5, 8.5, 9.5, 0.05, 0.15, 0.25, 0.35, 2.675,
      0.0078125,    // 1/128: its seventh decimal is an exact half, "%.6f" rounds to even (0.007812)
      0.0234375,    // 3/128: 0.023438
      -0.0078125,   // -0.007812
      0.0625,       // "%.3f" 0.062
      0.1875,       // "%.3f" 0.188
      0.125, 0.375, // "%.2f" 0.12, 0.38
      1e-7, -1e-7,  // round to "0.000000" and "-0.000000"
      5e-7, -5e-7, 4.9999995e-7, 0.0000015, 0.0000025, 1.0000005, 9.9999995, 999999.9999995,
      0.1, 0.3, static_cast<double>(0.3f), static_cast<double>(-10.0f), 1e15, 123456789.125, 1e22, 1e300,
      std::numeric_limits<double>::max(), std::numeric_limits<double>::lowest(),
      std::numeric_limits<double>::min(), std::numeric_limits<double>::denorm_min(),
      std::nextafter(0.5, 1.0), std::nextafter(0.5, 0.0), std::nextafter(2.5, 3.0), std::nextafter(2.5, 2.0),
      std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
      std::numeric_limits<double>::quiet_NaN()};
  // Numbers from bit patterns spread over every exponent, and the MIDAS loads' kind: floats.
  std::uint64_t state = 0x9E3779B97F4A7C15ULL;
  for (int k = 0; k < 4000; ++k) {
    state = state * 6364136223846793005ULL + 1442695040888963407ULL;
    double bits;
    std::memcpy(&bits, &state, sizeof bits);
    values.push_back(bits);
    values.push_back(static_cast<double>(static_cast<float>(static_cast<double>(state >> 40) / 1024.0 - 8000.0)));
    // Binary fractions, many with an exact half at some decimal, from tiny to just below 1e9.
    const int bitsAfterPoint = static_cast<int>(state % 64);
    values.push_back(std::ldexp(static_cast<double>(state >> 34), -bitsAfterPoint) * ((state & 2) != 0 ? -1 : 1));
  }
  for (double edge : {999999999.5, 999999999.9999999, 1e9, -999999999.4999999, 0.9999999995, 1.0 / 1024})
    values.push_back(edge);
  const char* formats[] = {"%f",    "%.0f",   "%.1f",  "%.2f",     "%.3f",  "%.4f",    "%.5f",  "%.6f",
                           "%.7f",  "%.8f",   "%.9f",  "%.10f",    "%.17f", "%.40f",   "%.41f", "%12.3f",
                           "%3.6f", "%F",     "%.9F",  "%-12.3f|", "%+.3f", "%012.3f", "%#.0f"};
  int mismatches = 0;
  for (const char* format : formats) {
    const std::wstring wide(format, format + std::strlen(format));
    for (double value : values) {
      const std::string want = CLibraryText(format, value);
      if (kvq::FormatNarrow(format, value) != want || kvq::FormatWide(wide.c_str(), value) != Widened(want)) {
        if (++mismatches <= 10) ADD_FAILURE() << format << " of " << CLibraryText("%.17g", value) << ": " << want;
      }
    }
  }
  EXPECT_EQ(mismatches, 0);
  // By hand: the exact halves round to even.
  EXPECT_EQ(kvq::FormatWide(L"%.6f %.6f %.3f %.2f %.0f %.0f", 0.0078125, 0.0234375, 0.0625, 0.375, 2.5, 3.5),
            L"0.007812 0.023438 0.062 0.38 2 4");
  EXPECT_EQ(kvq::FormatWide(L"%.6f|%.6f|%8.2f", -0.0, -1e-7, -0.004), L"-0.000000|-0.000000|   -0.00");
}

TEST(AppendFixed, AppendsWhatPercentDotNfGives) {
  const double values[] = {0.0, -0.0, 0.5, 2.5, -2.5, 0.0078125, -1e-7, 4.5, 999999.9999995, 1e300, -1e-300,
                           HUGE_VAL, -HUGE_VAL, std::nan("")};
  for (const int precision : {0, 4, 6, 9, 17, 40, 41}) {
    for (const double value : values) {
      std::wstring out = L"x=";
      kvq::AppendFixed(out, value, precision);
      EXPECT_EQ(out, L"x=" + kvq::FormatWide(L"%.*f", precision, value)) << precision << " " << value;
      std::string bytes = "x=";
      kvq::AppendFixed(bytes, value, precision);
      EXPECT_EQ(bytes, "x=" + kvq::FormatNarrow("%.*f", precision, value)) << precision << " " << value;
    }
  }
  // Hand-worked: exact halves to even, a negative zero keeps its sign, no precision is six decimals.
  std::wstring out;
  kvq::AppendFixed(out, 4.5, 0);
  kvq::AppendFixed(out, 0.03125, 4);
  kvq::AppendFixed(out, -0.0, 2);
  kvq::AppendFixed(out, 1.0 / 3, -1);
  EXPECT_EQ(out, L"40.0312-0.000.333333");
}

TEST(FormatWide, DecimalIntegersAreTheCLibrarys) {
  const long long values[] = {0, 7, -7, 65535, 70000, -70000, INT_MAX, INT_MIN, LLONG_MAX, LLONG_MIN, 4294967295LL};
  const char* intFormats[] = {"%d", "%i", "%5d", "%-5d|", "%05d", "%+d", "%.3d", "%u", "%8u", "%hd", "%hhd", "%hu", "%x"};
  const char* longFormats[] = {"%lld", "%25lld", "%llu", "%lli", "%.21lld", "%llx"};
  for (long long value : values) {
    const int narrow = static_cast<int>(value);
    for (const char* format : intFormats) {
      const std::wstring wide(format, format + std::strlen(format));
      const std::string want = CLibraryText(format, narrow);
      EXPECT_EQ(kvq::FormatNarrow(format, narrow), want) << format << " of " << narrow;
      EXPECT_EQ(kvq::FormatWide(wide.c_str(), narrow), Widened(want)) << format << " of " << narrow;
    }
    for (const char* format : longFormats) {
      const std::string want = CLibraryText(format, value);
      EXPECT_EQ(kvq::FormatNarrow(format, value), want) << format << " of " << value;
    }
  }
  EXPECT_EQ(kvq::FormatWide(L"%I64d|%I64u|%zu", LLONG_MIN, ~0ULL, std::size_t{12}),
            L"-9223372036854775808|18446744073709551615|12");
}

}  // namespace
