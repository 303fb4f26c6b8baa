// The narrow text stream in the ANSI code page: ASCII lines as their bytes, other text through the
// code page, "\n" as CR LF in text mode only, each line whole whatever the one before it.
#include "TempFolder.h"
#include "win/CodePage.h"
#include "win/TextStream.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

std::string StreamBytes(const std::filesystem::path& file, const wchar_t* mode,
                    const std::function<void(kvq::TextStream&)>& write) {
  {
    auto out = kvq::TextStream::Open(file.wstring(), mode);
    EXPECT_NE(out, nullptr);
    if (out) write(*out);
  }
  return kvqtest::ReadBytes(file);
}

TEST(TextStream, AsciiAndOtherLinesMixInTheAnsiCodePageWithCrLfInTextModeOnly) {
  kvqtest::TempFolder folder;
  const auto lines = [](kvq::TextStream& out) {
    EXPECT_TRUE(out.Print(L"%d,%.3f,%s\n", 1000001, 1.5, L"Slab_F1+C30+120"));
    EXPECT_TRUE(out.Print(L"墙%s\n", L"A"));
    EXPECT_TRUE(out.Print(L"%s%S\n", L"墙", "\xC7\xBD"));  // a line that is not ASCII takes the wide path
    EXPECT_TRUE(out.Print(L"x\n"));  // shorter than the line before it
    EXPECT_TRUE(out.WriteAscii("7,-0.500\n"));  // a line its writer put together
    EXPECT_TRUE(out.Write(L""));
    EXPECT_TRUE(out.Write(L"a\nb"));
  };
  EXPECT_EQ(StreamBytes(folder / "text.inp", L"wt", lines), "1000001,1.500,Slab_F1+C30+120\r\n\xC7\xBD" "A\r\n\xC7\xBD\xC7\xBD\r\nx\r\n7,-0.500\r\na\r\nb");
  EXPECT_EQ(StreamBytes(folder / "binary.inp", L"wb", lines), "1000001,1.500,Slab_F1+C30+120\n\xC7\xBD" "A\n\xC7\xBD\xC7\xBD\nx\n7,-0.500\na\nb");
}

// Text beyond the stream's own buffer, lines of several line ends and a line that is not ASCII in
// between keep their order.
TEST(TextStream, LongTextKeepsItsOrderAcrossLineKinds) {
  kvqtest::TempFolder folder;
  std::string expected;
  const std::string bytes = StreamBytes(folder / "long.inp", L"wt", [&](kvq::TextStream& out) {
    for (int i = 0; i < 20000; ++i) {
      EXPECT_TRUE(out.Print(L"%d,%d\n%d\n", i, -i, i + 1));
      expected += std::to_string(i) + "," + std::to_string(-i) + "\r\n" + std::to_string(i + 1) + "\r\n";
      if (i % 7000 == 0) {
        EXPECT_TRUE(out.Write(L"墙\n\n"));
        expected += "\xC7\xBD\r\n\r\n";
      }
    }
    EXPECT_TRUE(out.Write(L"\nend"));
    expected += "\r\nend";
  });
  EXPECT_GT(expected.size(), 256u * 1024);
  EXPECT_EQ(bytes, expected);
}

// A code page that does not keep ASCII (EBCDIC) converts ASCII lines as well, those its writer put
// together too.
TEST(TextStream, ACodePageThatDoesNotKeepAsciiConvertsEveryLine) {
  kvqtest::TempFolder folder;
  ASSERT_TRUE(SetAnsiCodePage(500));
  const std::string bytes = StreamBytes(folder / "ebcdic.txt", L"wt", [](kvq::TextStream& out) {
    out.Print(L"A%d\n", 1);
    out.WriteAscii("B2\n");
  });
  const std::string expected = kvq::WideToAnsi(L"A1\r\nB2\r\n");
  SetAnsiCodePage(936);
  EXPECT_EQ(bytes, expected);
  EXPECT_NE(bytes, "A1\r\n");
}

}  // namespace
