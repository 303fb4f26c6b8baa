// The solver's text file: lines in the ANSI code page ending CR LF, and a file that replaces the
// old one only when it is committed whole.
#include "services/SSStdioFile.h"

#include "FullDisk.h"
#include "TempFolder.h"
#include "win/CodePage.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

namespace {

// Opens a new text file for writing; the tests that write use it throughout.
constexpr UINT kCreateText = CFile::modeCreate | CFile::modeWrite | CFile::typeText;

std::wstring Name(const std::filesystem::path& file) { return kvq::Utf8ToWide(file.string()); }

// WriteString ends each call's text with CR LF and also turns line feeds inside the text into CR
// LF. Write passes its bytes on unchanged, so "raw\n" keeps its bare line feed even though the
// file is open as text.
TEST(SSStdioFileTest, EachLineGoesIntoTheAnsiCodePageEndingCrLf) {
  kvqtest::TempFolder folder;
  CSSStdioFile file;
  ASSERT_TRUE(file.Open(Name(folder / "a.txt").c_str(), kCreateText));
  file.WriteString(L"\t\t\t//***KVQ Software***\\\\");
  file.WriteString(L"\n*FRAME_RLS");  // an embedded line feed gives an empty line first
  file.WriteString(L"WIND1不平衡2");
  file.Write("raw\n", 4);  // bytes go as they are
  ASSERT_TRUE(file.Commit());
  file.Close();
  EXPECT_EQ(kvqtest::ReadBytes(folder / "a.txt"),
            "\t\t\t//***KVQ Software***\\\\\r\n\r\n*FRAME_RLS\r\n" + kvq::WideToAnsi(L"WIND1不平衡2") + "\r\nraw\n");
}

// Takes turns between WriteString, Write and the Reserve and Wrote pair, so text from all three
// must come out in the order of the calls.
TEST(SSStdioFileTest, BytesKeepTheirOrderThroughTheBufferWhateverWroteThem) {
  kvqtest::TempFolder folder;
  CSSStdioFile file;
  ASSERT_TRUE(file.Open(Name(folder / "big.txt").c_str(), kCreateText));
  std::string expected;
  for (int i = 0; i < 30000; ++i) {
    const std::string number = std::to_string(i);
    if (i % 3 == 0) {
      file.WriteString(kvq::Utf8ToWide(number).c_str());
    } else if (i % 3 == 1) {
      file.Write(number + "\r\n");
    } else {
      // Reserve gives room to write into directly, here the digits and two bytes for CR LF. Wrote
      // then takes the address just past the last byte, not a count.
      char* at = file.Reserve(number.size() + 2);
      std::memcpy(at, (number + "\r\n").data(), number.size() + 2);
      file.Wrote(at + number.size() + 2);
    }
    expected += number + "\r\n";
  }
  const std::string block(200000, 'x');  // more than the buffer holds at once
  file.Write(block);
  expected += block;
  // The length is asked for before the commit, so it has to include bytes that are still in the
  // buffer.
  EXPECT_EQ(file.GetLength(), expected.size());
  ASSERT_TRUE(file.Commit());
  EXPECT_EQ(kvqtest::ReadBytes(folder / "big.txt"), expected);
}

TEST(SSStdioFileTest, TheOldFileStaysUntilTheNewOneIsCommitted) {
  kvqtest::TempFolder folder;
  kvqtest::WriteBytes(folder / "fea.dat", "old");
  {
    CSSStdioFile file;
    ASSERT_TRUE(file.Open(Name(folder / "fea.dat").c_str(), kCreateText));
    file.WriteString(L"new");
    EXPECT_EQ(kvqtest::ReadBytes(folder / "fea.dat"), "old");
  }  // abandoned: no commit
  EXPECT_EQ(kvqtest::ReadBytes(folder / "fea.dat"), "old");
  // Only fea.dat is in the folder, so an abandoned write leaves no second file behind.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1);

  CSSStdioFile file;
  ASSERT_TRUE(file.Open(Name(folder / "fea.dat").c_str(), kCreateText));
  file.WriteString(L"new");
  ASSERT_TRUE(file.Commit());
  // The new content is in place once Commit has returned; Close is not needed first.
  EXPECT_EQ(kvqtest::ReadBytes(folder / "fea.dat"), "new\r\n");
}

TEST(SSStdioFileTest, AFileThatCannotBeMadeOrWrittenSaysWhyAndKeepsTheOldOne) {
  kvqtest::TempFolder folder;
  CSSStdioFile missing;
  CFileException error;
  EXPECT_FALSE(missing.Open(Name(folder / "no-such-folder" / "fea.dat").c_str(), kCreateText, &error));
  // The cause is only a coarse code; the system's own reason is in Error().
  EXPECT_EQ(error.m_cause, CFileException::accessDenied);
  EXPECT_NE(missing.Error().find("No such file or directory"), std::string::npos) << missing.Error();
  // A file that never opened has nothing to commit, and says so.
  EXPECT_FALSE(missing.Commit());
  CSSStdioFile reading;
  EXPECT_FALSE(reading.Open(Name(folder / "r.txt").c_str(), CFile::modeRead, &error));
  EXPECT_EQ(error.m_cause, CFileException::badPath);

  kvqtest::FullDisk disk;
  // The rest needs a small disk that can be filled, and is skipped where none can be set up.
  KVQ_SKIP_WITHOUT(disk);
  kvqtest::WriteBytes(disk / "fea.dat", "old");
  disk.Fill();
  CSSStdioFile full;
  // On a full disk Open itself may fail already, so the writing is conditional. The checks after
  // Close hold either way: the old file is whole and is the only one.
  if (full.Open(Name(disk / "fea.dat").c_str(), kCreateText)) {
    // Results are not looked at line by line. Each line is 42 characters and CR LF, so 10000 of
    // them make 440000 bytes, and the failure has to be reported by Commit at the latest.
    for (int i = 0; i < 10000; ++i) full.WriteString(L"a line that does not find room on the disk");
    EXPECT_FALSE(full.Commit());
    EXPECT_NE(full.Error().find("No space left on device"), std::string::npos) << full.Error();
  }
  full.Close();
  EXPECT_EQ(kvqtest::ReadBytes(disk / "fea.dat"), "old");
  EXPECT_EQ(disk.Names(), std::vector<std::string>{"fea.dat"});
}

}  // namespace
