/*
 * Checks a text file class that reads lines from files in the ANSI code page or in UTF-16 and
 * writes either form, along with the conversion functions for code pages. On reading, the mark at
 * the start of the file decides the form; on writing, a flag given to Open does. Most tests put
 * known bytes into a temporary folder and compare the wide lines read, or write through the class
 * and compare the bytes. Files written are closed by the end of their block before their bytes are
 * read.
 */
#include "services/StdioFileEx.h"

#include "TempFolder.h"
#include "win/CodePage.h"

#include <gtest/gtest.h>

namespace {

// Collects lines until ReadString gives false. An empty line still gives true, so it is kept and
// does not end the loop.
std::vector<std::wstring> ReadLines(const std::filesystem::path& file, UINT flags) {
  CStdioFileEx in;
  std::wstring name = kvq::Utf8ToWide(file.string());
  EXPECT_TRUE(in.Open(name.c_str(), flags));
  std::vector<std::wstring> lines;
  CString line;
  while (in.ReadString(line)) lines.push_back(line.str());
  return lines;
}

class StdioFileExTest : public ::testing::Test {
 protected:
  kvqtest::TempFolder folder_;
  std::wstring Name(const char* file) { return kvq::Utf8ToWide((folder_ / file).string()); }
};

TEST_F(StdioFileExTest, GbkAndUtf16FilesGiveTheSameWideLines) {
  // The third entry is the empty line between two line ends. The first file has no line end after
  // its last line and the second has one; both give four lines, so a final line end does not add
  // an empty one.
  const std::vector<std::wstring> expected = {L"第1标准层", L"abc", L"", L"墙元过长"};
  kvqtest::WriteBytes(folder_ / "gbk.txt", kvq::WideToAnsi(L"第1标准层\r\nabc\r\n\r\n墙元过长"));
  kvqtest::WriteBytes(folder_ / "utf16.txt", "\xFF\xFE" + kvq::WideToUtf16LE(L"第1标准层\r\nabc\r\n\r\n墙元过长\r\n"));
  EXPECT_TRUE(IsUtf16File(Name("utf16.txt").c_str()));
  EXPECT_FALSE(IsUtf16File(Name("gbk.txt").c_str()));
  // A missing file is answered with false, like a file without the mark.
  EXPECT_FALSE(IsUtf16File(Name("missing.txt").c_str()));
  EXPECT_EQ(ReadLines(folder_ / "gbk.txt", CFile::modeRead | CFile::typeText), expected);
  EXPECT_EQ(ReadLines(folder_ / "utf16.txt", CFile::modeRead | CFile::typeText), expected);
  // Binary mode keeps CR LF on the stream; the reader removes both.
  EXPECT_EQ(ReadLines(folder_ / "gbk.txt", CFile::modeRead | CFile::typeBinary), expected);
}

TEST_F(StdioFileExTest, AUtf16MarkIsSeenOnlyWhenReadingText) {
  kvqtest::WriteBytes(folder_ / "u.txt", "\xFF\xFE" + kvq::WideToUtf16LE(L"x\r\n"));
  CStdioFileEx in;
  ASSERT_TRUE(in.Open(Name("u.txt").c_str(), CFile::modeRead | CFile::typeText));
  EXPECT_TRUE(in.IsUnicode());
  // The mark turns the text flag into the binary one: in UTF-16 a line end is made of two-byte
  // units, which a translation of single bytes would break.
  EXPECT_EQ(in.m_nFlags & (CFile::typeText | CFile::typeBinary), static_cast<UINT>(CFile::typeBinary));
  CStdioFileEx out;
  // The same file still starts with the mark when it is opened for writing, but the mark is not
  // taken over: the new file is in the code page and in text mode.
  ASSERT_TRUE(out.Open(Name("u.txt").c_str(), CFile::modeWrite | CFile::modeCreate | CFile::typeText));
  EXPECT_FALSE(out.IsUnicode());
  EXPECT_TRUE(out.IsTextMode());
}

// Windows opens no folder as a file; neither does the stand-in, in any mode.
TEST_F(StdioFileExTest, AFolderDoesNotOpenAsAFile) {
  std::filesystem::create_directory(folder_ / "EPP.DAT");
  // The last set of flags would create a missing file and keep the content of an existing one; a
  // folder is refused there too.
  for (const UINT flags : {CFile::modeRead | CFile::typeText, CFile::modeRead | CFile::typeBinary,
                           CFile::modeReadWrite | CFile::modeCreate | CFile::modeNoTruncate}) {
    SCOPED_TRACE(flags);
    CStdioFileEx in;
    CFileException error;
    EXPECT_FALSE(in.Open(Name("EPP.DAT").c_str(), flags, &error));
    EXPECT_EQ(error.m_cause, CFileException::accessDenied);
    CString line;
    // Reading from a file that did not open simply gives no line.
    EXPECT_FALSE(in.ReadString(line));
  }
  EXPECT_TRUE(std::filesystem::is_directory(folder_ / "EPP.DAT"));
}

TEST_F(StdioFileExTest, LongGbkLinesComeInPiecesNeverCutInsideACharacter) {
  // 4095 bytes = "a" + 2047 double-byte characters: the byte limit falls inside the last one.
  std::wstring longLine = L"a" + std::wstring(2047, L'墙') + L"z";
  kvqtest::WriteBytes(folder_ / "long.txt", kvq::WideToAnsi(longLine) + "\r\nend\r\n");
  auto lines = ReadLines(folder_ / "long.txt", CFile::modeRead | CFile::typeText);
  // The long line makes at least two pieces, with "end" after them. Joined without anything
  // between them, the pieces must give the line back.
  ASSERT_GE(lines.size(), 3u);
  EXPECT_EQ(lines.back(), L"end");
  std::wstring joined;
  for (size_t i = 0; i + 1 < lines.size(); ++i) joined += lines[i];
  EXPECT_EQ(joined, longLine);
  // A character cut in half would decode to the replacement character U+FFFD.
  for (size_t i = 0; i + 1 < lines.size(); ++i) EXPECT_EQ(lines[i].find(L'\uFFFD'), std::wstring::npos);
}

// The code page has no place for U+1F600, so it becomes "#". Writing an empty text adds nothing,
// and text mode turns the line feed into CR LF.
TEST_F(StdioFileExTest, WritesCodePageTextWithHashForUnmappableCharacters) {
  {
    CStdioFileEx out;
    ASSERT_TRUE(out.Open(Name("out.txt").c_str(), CFile::modeWrite | CFile::modeCreate | CFile::typeText));
    out.WriteString(L"");
    out.WriteString(L"柱\U0001F600\n");
  }
  EXPECT_EQ(kvqtest::ReadBytes(folder_ / "out.txt"), kvq::WideToAnsi(L"柱") + "#\r\n");
}

// The mark is there even when only an empty text was written, and two writes still give just one
// mark. In binary mode the line feed stays single, and reading splits the lines at it all the
// same.
TEST_F(StdioFileExTest, UnicodeWritingStartsWithTheMark) {
  {
    CStdioFileEx out;
    ASSERT_TRUE(out.Open(Name("empty.txt").c_str(),
                         CFile::modeWrite | CFile::modeCreate | CFile::typeBinary | CStdioFileEx::kWriteUnicode));
    out.WriteString(L"");
  }
  EXPECT_EQ(kvqtest::ReadBytes(folder_ / "empty.txt"), "\xFF\xFE");
  {
    CStdioFileEx out;
    ASSERT_TRUE(out.Open(Name("u.txt").c_str(),
                         CFile::modeWrite | CFile::modeCreate | CFile::typeBinary | CStdioFileEx::kWriteUnicode));
    out.WriteString(L"梁\n");
    out.WriteString(L"b");
  }
  EXPECT_EQ(kvqtest::ReadBytes(folder_ / "u.txt"), "\xFF\xFE" + kvq::WideToUtf16LE(L"梁\nb"));
  EXPECT_EQ(ReadLines(folder_ / "u.txt", CFile::modeRead | CFile::typeText), (std::vector<std::wstring>{L"梁", L"b"}));
}

// Code page -1 is the ANSI one, with two bytes for each of these characters. WideToCodePage leaves
// the terminator out of its count and CodePageLength includes it: 4 against 5 here, and 7 in
// UTF-8, where the characters take three bytes each. A null text or no capacity gives 0.
TEST(CodePageConversions, CapacityAndMissingArguments) {
  char buffer[8];
  EXPECT_EQ(WideToCodePage(L"ab", buffer, 0, -1), 0);
  EXPECT_EQ(WideToCodePage(nullptr, buffer, 8, -1), 0);
  EXPECT_EQ(WideToCodePage(L"检查", buffer, 8, -1), 4);
  EXPECT_EQ(CodePageLength(L"检查", -1), 5);
  EXPECT_EQ(CodePageLength(L"检查", CP_UTF8), 7);
  EXPECT_EQ(WideToCodePage(L"\U0001F600", buffer, 8, CP_UTF8), 4);
  wchar_t wide[8];
  // `buffer` still holds the four UTF-8 bytes from the call above. They come back as one wide
  // character, which takes a wchar_t of 32 bits.
  EXPECT_EQ(CodePageToWide(buffer, wide, 8, CP_UTF8), 1);
  EXPECT_EQ(CodePageToWide(nullptr, wide, 8, -1), 0);
}

}  // namespace
