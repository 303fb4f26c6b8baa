#include "core/Utf8.h"
#include "win/CodePage.h"

#include <gtest/gtest.h>

namespace {

const std::string kGbkCheck = "\xBC\xEC\xB2\xE9";  // 检查 in GBK

TEST(CodePage, AnsiIsGbkByDefault) {
  EXPECT_EQ(GetACP(), 936u);
  EXPECT_EQ(kvq::WideToAnsi(L"检查"), kGbkCheck);
  EXPECT_EQ(kvq::AnsiToWide(kGbkCheck), L"检查");
}

// ASCII text is its own bytes in every code page that keeps it, and reads back as it was.
TEST(CodePage, AsciiTextIsItsOwnBytesInThePagesThatKeepIt) {
  std::wstring ascii;
  std::string bytes;
  for (int c = 1; c < 0x80; ++c) {
    ascii += static_cast<wchar_t>(c);
    bytes += static_cast<char>(c);
  }
  for (UINT page : {936u, 950u, 932u, 949u, 20127u, 28591u, 54936u, 65001u}) {
    EXPECT_EQ(kvq::WideToCodePageString(ascii, page), bytes) << page;
    EXPECT_EQ(kvq::CodePageToWideString(bytes, page), ascii) << page;
  }
  // One character beyond ASCII goes through the page's own table.
  EXPECT_EQ(kvq::WideToCodePageString(L"ab\u00E9", 28591), "ab\xE9");
  EXPECT_EQ(kvq::WideToCodePageString(L"ab\u00E9", 20127), "ab#");
}

// A long text goes through the converter in several steps: nothing is lost or doubled at a step's
// edge, and a bad byte far in is replaced in its place.
TEST(CodePage, LongTextConvertsWholeAcrossSteps) {
  std::wstring text;
  std::string bytes;
  for (int i = 0; i < 300000; ++i) {
    text += L"\u5899a\n";  // 墙: 0xC7 0xBD in GBK
    bytes += "\xC7\xBD"
             "a\n";
  }
  EXPECT_EQ(kvq::WideToAnsi(text), bytes);
  EXPECT_EQ(kvq::AnsiToWide(bytes), text);
  bytes[bytes.size() - 2] = '\xFF';
  text[text.size() - 2] = L'\uFFFD';
  EXPECT_EQ(kvq::AnsiToWideReplacing(bytes), text);
  EXPECT_EQ(kvq::AnsiToWide(bytes), L"");
}

// ASCII lines and lines with other characters mix: a cut character at a line's end is bad on its
// own and does not take the line break with it.
TEST(CodePage, AsciiAndOtherLinesMix) {
  const std::string bytes = "a\r\n\xC7\xBD\nb\n\xC7\n\xC7\xBD\xC7\xBD" "c\n\nd";
  EXPECT_EQ(kvq::AnsiToWideReplacing(bytes), L"a\r\n\u5899\nb\n\uFFFD\n\u5899\u5899c\n\nd");
  EXPECT_EQ(kvq::AnsiToWide(bytes), L"");
  EXPECT_EQ(kvq::AnsiToWide("\xC7\xBD\nx\n\xC7\xBD"), L"\u5899\nx\n\u5899");
  EXPECT_EQ(kvq::CodePageToWideString("\xE5\xA2\x99\n\n", CP_UTF8), L"\u5899\n\n");
}

TEST(CodePage, UnmappableCharactersBecomeTheDefaultCharacter) {
  EXPECT_EQ(kvq::WideToAnsi(L"a\u20AC\U0001F600b\uAC00"), "a\x80#b#");  // CP936 has the euro sign at 0x80
  BOOL used = FALSE;
  char buffer[16];
  int n = WideCharToMultiByte(1252, 0, L"a墙", -1, buffer, 16, "#", &used);
  EXPECT_EQ(n, 3);
  EXPECT_STREQ(buffer, "a#");
  EXPECT_TRUE(used);
}

TEST(CodePage, Win32SizeQueriesAndShortBuffers) {
  EXPECT_EQ(WideCharToMultiByte(CP_ACP, 0, L"检查", -1, nullptr, 0, nullptr, nullptr), 5);
  char small[3];
  EXPECT_EQ(WideCharToMultiByte(CP_ACP, 0, L"检查", -1, small, 3, nullptr, nullptr), 0);
  EXPECT_EQ(MultiByteToWideChar(CP_ACP, 0, kGbkCheck.c_str(), -1, nullptr, 0), 3);
  wchar_t wide[3];
  EXPECT_EQ(MultiByteToWideChar(CP_ACP, 0, kGbkCheck.c_str(), -1, wide, 3), 3);
  EXPECT_STREQ(wide, L"检查");
  EXPECT_EQ(MultiByteToWideChar(CP_ACP, 0, "\xBC", 1, wide, 3), 0);  // a lone lead byte
}

TEST(CodePage, Utf16AndUtf8RoundTripOutsideTheBasicPlane) {
  std::wstring text = L"A墙\U0001F600";
  EXPECT_EQ(kvq::WideToUtf16LE(text), std::string("A\0\x99\x58=\xD8\0\xDE", 8));
  EXPECT_EQ(kvq::Utf16LEToWide(kvq::WideToUtf16LE(text)), text);
  EXPECT_EQ(kvq::Utf8ToWide(kvq::WideToUtf8(text)), text);
  EXPECT_EQ(kvq::Utf8ToWide("a\xFF"
                            "b\xE5"),
            L"a\uFFFDb\uFFFD");
  EXPECT_EQ(kvq::Utf16ToWide(u"\xD800x"), L"\uFFFDx");
}

// Text from outside is shown with the bytes that are no part of valid UTF-8 escaped: a lone or
// cut lead byte, a stray continuation byte, an overlong form, a surrogate.
TEST(CodePage, BadBytesAreShownEscaped) {
  EXPECT_EQ(kvq::EscapeInvalidUtf8("办公楼 a/b"), "办公楼 a/b");
  EXPECT_EQ(kvq::EscapeInvalidUtf8("\xFF.building.json"), "\\xFF.building.json");
  EXPECT_EQ(kvq::EscapeInvalidUtf8("a\xE5\x8A"), "a\\xE5\\x8A");       // cut short at the end
  EXPECT_EQ(kvq::EscapeInvalidUtf8("\x80\xC0\xAF"), "\\x80\\xC0\\xAF");  // stray, overlong
  EXPECT_EQ(kvq::EscapeInvalidUtf8("\xED\xA0\x80z"), "\\xED\\xA0\\x80z");  // a surrogate
  EXPECT_EQ(kvq::EscapeInvalidUtf8("\xF0\x9F\x98\x80"), "\xF0\x9F\x98\x80");  // valid, kept
}

TEST(CodePage, TheAnsiPageIsASetting) {
  ASSERT_TRUE(SetAnsiCodePage(1252));
  EXPECT_EQ(kvq::WideToAnsi(L"é"), "\xE9");
  EXPECT_FALSE(SetAnsiCodePage(4242424));
  EXPECT_EQ(GetACP(), 1252u);
  ASSERT_TRUE(SetAnsiCodePage(936));
}

}  // namespace
