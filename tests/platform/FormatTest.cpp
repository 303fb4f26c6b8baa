#include "win/Format.h"

#include <gtest/gtest.h>

#include <climits>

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

}  // namespace
