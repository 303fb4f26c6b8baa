#include "win/PrivateProfile.h"

#include "TempFolder.h"
#include "win/CodePage.h"
#include "win/FileApi.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <iterator>
#include <sstream>

namespace {

using namespace std::string_literals;

class PrivateProfileTest : public ::testing::Test {
 protected:
  kvqtest::TempFolder folder_{true};
  const std::string file_ = (folder_ / "t.ini").string();

  std::string Get(const char* section, const char* key, const char* fallback = "DEF", DWORD size = 260) {
    std::vector<char> buffer(size + 1, '\x7f');
    DWORD length = GetPrivateProfileStringA(section, key, fallback, buffer.data(), size, file_.c_str());
    EXPECT_EQ(buffer[length], '\0');
    return std::string(buffer.data(), length);
  }
};

TEST_F(PrivateProfileTest, ReadsLikeWin32) {
  kvqtest::WriteBytes(folder_ / "t.ini",
                      "; comment\r\n"
                      "[Other]\r\nKey=other\r\n"
                      "  [ vorn ]  \r\n"
                      "  Size  =  300  \r\n"
                      "Empty=\r\n"
                      "Quoted=\"a b \"\r\n"
                      "Half=\"abc\r\n"
                      "Size=second\r\n"
                      "[Vorn]\r\nLater=never read\r\n"
                      "[Last]\n"
                      "Unix=lf");
  struct Case {
    const char* section;
    const char* key;
    const char* expected;
  };
  const Case cases[] = {
      {"Vorn", "size", "300"},     // names without regard to case, blanks trimmed, first key wins
      {"VORN", "Empty", ""},       // an empty value is not the default
      {"Vorn", "Quoted", "a b "},  // enclosing quotes removed, inner blanks kept
      {"Vorn", "Half", "\"abc"},   // a lone quote stays
      {"Vorn", "Missing", "DEF"},  // only an absent key gives the default
      {"Vorn", "Later", "DEF"},    // a repeated section is not read
      {"Other", "Key", "other"},  {"Last", "Unix", "lf"},  // LF line ends and a last line without one
      {"Nowhere", "Key", "DEF"},
  };
  for (const Case& c : cases) EXPECT_EQ(Get(c.section, c.key), c.expected) << c.section << "/" << c.key;
  EXPECT_EQ(Get("Vorn", "Missing", "dflt  "), "dflt");  // the default loses its trailing blanks
  EXPECT_EQ(Get("Vorn", "Size", "", 3), "30");          // cut to size - 1
  EXPECT_EQ(Get("Vorn", "Size", "x", 1), "");
  unlink(file_.c_str());
  EXPECT_EQ(Get("Vorn", "Size"), "DEF");
}

TEST_F(PrivateProfileTest, WritesCreateFileSectionAndKeyAndKeepTheRest) {
  ASSERT_TRUE(WritePrivateProfileStringA("Vorn", "A", "1", file_.c_str()));
  EXPECT_EQ(kvqtest::ReadBytes(folder_ / "t.ini"), "[Vorn]\r\nA=1\r\n");
  kvqtest::WriteBytes(folder_ / "t.ini", "; keep me\r\n[Vorn]\r\na = 1\r\n\r\n[Other]\r\nX=y\r\n");
  ASSERT_TRUE(WritePrivateProfileStringA("VORN", "A", "2", file_.c_str()));
  ASSERT_TRUE(WritePrivateProfileStringA("Vorn", "B", "3", file_.c_str()));
  ASSERT_TRUE(WritePrivateProfileStringA("New", "K", "v", file_.c_str()));
  EXPECT_EQ(kvqtest::ReadBytes(folder_ / "t.ini"),
            "; keep me\r\n[Vorn]\r\na=2\r\nB=3\r\n\r\n[Other]\r\nX=y\r\n\r\n[New]\r\nK=v\r\n");
  ASSERT_TRUE(WritePrivateProfileStringA("Vorn", "a", nullptr, file_.c_str()));
  ASSERT_TRUE(WritePrivateProfileStringA("Other", nullptr, nullptr, file_.c_str()));
  EXPECT_EQ(kvqtest::ReadBytes(folder_ / "t.ini"), "; keep me\r\n[Vorn]\r\nB=3\r\n\r\n[New]\r\nK=v\r\n");
}

// A key or a section that the file repeats (only the first is read) is deleted with its repeats:
// otherwise the repeat would read in its place and the deleted key would still be there.
TEST_F(PrivateProfileTest, DeletingAKeyOrASectionDeletesItsRepeats) {
  kvqtest::WriteBytes(folder_ / "t.ini",
                      "[S]\r\nk=1\r\nx=2\r\nK=3\r\n[T]\r\nk=4\r\n[s]\r\nk=5\r\n[U]\r\nu=6\r\n[T]\r\nt=7\r\n");
  ASSERT_TRUE(WritePrivateProfileStringA("S", "k", nullptr, file_.c_str()));
  EXPECT_EQ(Get("S", "k"), "DEF");
  EXPECT_EQ(Get("S", "x"), "2");
  EXPECT_EQ(Get("T", "k"), "4");
  ASSERT_TRUE(WritePrivateProfileStringA("T", nullptr, nullptr, file_.c_str()));
  EXPECT_EQ(Get("T", "t"), "DEF");
  EXPECT_EQ(kvqtest::ReadBytes(folder_ / "t.ini"), "[S]\r\nx=2\r\n[s]\r\nk=5\r\n[U]\r\nu=6\r\n");
}

TEST_F(PrivateProfileTest, RefusesWritesThatWouldChangeOtherLines) {
  kvqtest::WriteBytes(folder_ / "t.ini", "[Vorn]\r\nA=1\r\n");
  EXPECT_FALSE(WritePrivateProfileStringA("Vorn", "B", "2\r\n[Evil]\r\nC=3", file_.c_str()));
  EXPECT_FALSE(WritePrivateProfileStringA("Vorn", "B=x", "2", file_.c_str()));
  EXPECT_FALSE(WritePrivateProfileStringA("Vo]rn", "B", "2", file_.c_str()));
  EXPECT_FALSE(WritePrivateProfileStringA(nullptr, "B", "2", file_.c_str()));
  EXPECT_EQ(kvqtest::ReadBytes(folder_ / "t.ini"), "[Vorn]\r\nA=1\r\n");
}

// Each fixture gives the section, the key and the value of a write line by line, then the file
// before it. A key that would read as a section header or a comment is refused and the file stays.
TEST_F(PrivateProfileTest, KeysThatWouldReadAsAHeaderOrACommentAreRefused) {
  for (const char* name : {"key-bracket-min.txt", "min-key-starting-with-bracket.txt",
                           "min-key-starting-with-semicolon.txt", "min-key-shadows-next-section.txt"}) {
    SCOPED_TRACE(name);
    std::istringstream fixture(kvqtest::ReadBytes(kvqtest::FixtureFile(std::string("profile/") + name)));
    std::string section, key, value;
    std::getline(fixture, section);
    std::getline(fixture, key);
    std::getline(fixture, value);
    const std::string before(std::istreambuf_iterator<char>(fixture), {});
    kvqtest::WriteBytes(folder_ / "t.ini", before);
    EXPECT_FALSE(WritePrivateProfileStringA(section.c_str(), key.c_str(), value.c_str(), file_.c_str()));
    EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER);
    EXPECT_EQ(kvqtest::ReadBytes(folder_ / "t.ini"), before);
  }
  kvqtest::WriteBytes(folder_ / "t.ini", "[S]\r\na=1\r\n[T]\r\nb=2\r\n");
  EXPECT_FALSE(WritePrivateProfileStringA("S", "  [T]", "v", file_.c_str()));
  EXPECT_TRUE(WritePrivateProfileStringA("S", "K[1];x", "v", file_.c_str()));  // only the first character counts
  EXPECT_EQ(Get("T", "b"), "2");
  EXPECT_EQ(Get("S", "K[1];x"), "v");
}

// A value holding a NUL ends there for the caller (the count says so too); bytes that do not decode
// reach a wide caller as U+FFFD instead of vanishing with the whole value.
TEST_F(PrivateProfileTest, NulAndUndecodableValues) {
  kvqtest::WriteBytes(folder_ / "t.ini",
                      "[Vorn]\r\nNul=10\0rest\r\nBad=1\xFF"
                      "2\r\n"s);
  EXPECT_EQ(Get("Vorn", "Nul"), "10");
  EXPECT_EQ(Get("Vorn", "Bad"),
            "1\xFF"
            "2");
  const std::wstring wideFile = kvq::Utf8ToWide(file_);
  wchar_t buffer[16];
  EXPECT_EQ(GetPrivateProfileStringW(L"Vorn", L"Nul", L"", buffer, 16, wideFile.c_str()), 2u);
  EXPECT_STREQ(buffer, L"10");
  EXPECT_EQ(GetPrivateProfileStringW(L"Vorn", L"Bad", L"", buffer, 16, wideFile.c_str()), 3u);
  EXPECT_STREQ(buffer,
               L"1\uFFFD"
               L"2");
  EXPECT_EQ(kvq::ReadPrivateProfileValue("Vorn", "Nul", file_), "10\0rest"s);
  EXPECT_EQ(kvq::ReadPrivateProfileValue("Vorn", "None", file_), std::nullopt);
}

// A write changes only the line it writes: every other line keeps its bytes and its own line end,
// so that writing a key back with the value it has gives the file it was.
TEST_F(PrivateProfileTest, LinesAWriteDoesNotTouchKeepTheirLineEnds) {
  const std::string before = "; lf only\n[Vorn]\r\nA=1\nB=2\r\n\n[Other]\nX=y";
  kvqtest::WriteBytes(folder_ / "t.ini", before);
  ASSERT_TRUE(WritePrivateProfileStringA("Vorn", "A", "1", file_.c_str()));
  EXPECT_EQ(kvqtest::ReadBytes(folder_ / "t.ini"), before);
  ASSERT_TRUE(WritePrivateProfileStringA("Other", "X", "z", file_.c_str()));
  EXPECT_EQ(kvqtest::ReadBytes(folder_ / "t.ini"), "; lf only\n[Vorn]\r\nA=1\nB=2\r\n\n[Other]\nX=z");
  ASSERT_TRUE(WritePrivateProfileStringA("Other", "W", "1", file_.c_str()));
  EXPECT_EQ(kvqtest::ReadBytes(folder_ / "t.ini"), "; lf only\n[Vorn]\r\nA=1\nB=2\r\n\n[Other]\nX=z\r\nW=1\r\n");
}

TEST_F(PrivateProfileTest, AFailedWriteLeavesTheFileAsItWas) {
  kvqtest::WriteBytes(folder_ / "t.ini", "[Vorn]\r\nA=1\r\n[Other]\r\nX=y\r\n");
  std::filesystem::create_directory(file_ + ".tmp" + std::to_string(::getpid()));
  EXPECT_FALSE(WritePrivateProfileStringA("Vorn", "A", "2", file_.c_str()));
  EXPECT_EQ(kvqtest::ReadBytes(folder_ / "t.ini"), "[Vorn]\r\nA=1\r\n[Other]\r\nX=y\r\n");
  EXPECT_FALSE(WritePrivateProfileStringA("Vorn", "A", "2", (folder_ / "missing-folder" / "t.ini").string().c_str()));
  // A write that succeeds goes into a new file renamed over the old one, never into the old file.
  std::filesystem::remove(file_ + ".tmp" + std::to_string(::getpid()));
  std::filesystem::create_hard_link(file_, folder_ / "old.ini");
  EXPECT_TRUE(WritePrivateProfileStringA("Vorn", "A", "2", file_.c_str()));
  EXPECT_EQ(kvqtest::ReadBytes(folder_ / "old.ini"), "[Vorn]\r\nA=1\r\n[Other]\r\nX=y\r\n");
  EXPECT_EQ(Get("Vorn", "A"), "2");
}

TEST_F(PrivateProfileTest, ChineseNamesAndValuesInTheAnsiCodePage) {
  const std::wstring wideFile = kvq::Utf8ToWide(file_);
  ASSERT_TRUE(WritePrivateProfileStringW(L"Vorn", L"墙长忽略", L"180毫米", wideFile.c_str()));
  EXPECT_EQ(kvqtest::ReadBytes(folder_ / "t.ini"), kvq::WideToAnsi(L"[Vorn]\r\n墙长忽略=180毫米\r\n"));
  wchar_t buffer[16];
  EXPECT_EQ(GetPrivateProfileStringW(L"vorn", L"墙长忽略", L"", buffer, 16, wideFile.c_str()), 5u);
  EXPECT_STREQ(buffer, L"180毫米");
  EXPECT_EQ(GetPrivateProfileStringW(L"Vorn", L"墙长", L"无", buffer, 16, wideFile.c_str()), 1u);
  EXPECT_STREQ(buffer, L"无");
  // A line that does not decode is kept byte for byte.
  kvqtest::WriteBytes(folder_ / "t.ini", "[Vorn]\r\nBad=\x81\r\n");
  ASSERT_TRUE(WritePrivateProfileStringA("Vorn", "Good", "1", file_.c_str()));
  EXPECT_EQ(kvqtest::ReadBytes(folder_ / "t.ini"), "[Vorn]\r\nBad=\x81\r\nGood=1\r\n");
  EXPECT_EQ(Get("Vorn", "Bad"), "\x81");
}

}  // namespace
