#include "services/PreSectionFile.h"

#include "TempFolder.h"
#include "host/CommandFunc.h"
#include "win/CodePage.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <map>

namespace {

std::string Int32(std::int32_t value) {
  std::string bytes(4, '\0');
  for (int i = 0; i < 4; ++i) bytes[i] = static_cast<char>((static_cast<std::uint32_t>(value) >> (8 * i)) & 0xFF);
  return bytes;
}

// The file as it must be on disk: header, the entries (tag, offset) in directory order, then the
// sections (tag, size, data) in file order.
std::string Image(const std::vector<std::pair<std::string, std::string>>& sections) {
  std::string header = Int32(20110213) + "INDX" + Int32(1604) + Int32(static_cast<std::int32_t>(sections.size()));
  std::string body;
  for (const auto& [tag, data] : sections) {
    header += tag + Int32(1616 + static_cast<std::int32_t>(body.size()));
    body += tag + Int32(static_cast<std::int32_t>(data.size())) + data;
  }
  header.resize(1616, '\0');
  return header + body;
}

class PreSectionFileTest : public ::testing::Test {
 protected:
  kvqtest::TempFolder project_{true};
  const std::filesystem::path file_ = project_ / "tower.pre";
  CPreSectionFile pre_{L"tower.pre"};

  void Write(const wchar_t* name, const std::string& data) {
    ASSERT_TRUE(pre_.WriteSection(name, data.data(), static_cast<std::int32_t>(data.size())));
  }
  // Reads a section into a buffer prefilled with 'x'; returns the size and the buffer.
  std::pair<std::int32_t, std::string> Read(const wchar_t* name, std::int64_t capacity = 64) {
    std::string buffer(static_cast<std::size_t>(capacity), 'x');
    std::int32_t size = -1;
    pre_.ReadSection(name, buffer.data(), size, capacity);
    return {size, buffer};
  }
};

TEST_F(PreSectionFileTest, FirstSectionCreatesTheFileWithItsDirectory) {
  Write(L"LLCO", "abcde");
  EXPECT_EQ(kvqtest::ReadBytes(file_), Image({{"LLCO", "abcde"}}));
  EXPECT_EQ(std::filesystem::file_size(file_), 1616u + 8u + 5u);
  auto [size, buffer] = Read(L"LLCO");
  EXPECT_EQ(size, 5);
  EXPECT_EQ(buffer.substr(0, 6), "abcdex");
}

TEST_F(PreSectionFileTest, ReplacingASectionCompactsTheFileAndMovesItLast) {
  Write(L"CLMU", "first-clmu");
  Write(L"LLCO", "ll");
  Write(L"CLMU", "second");
  EXPECT_EQ(kvqtest::ReadBytes(file_), Image({{"LLCO", "ll"}, {"CLMU", "second"}}));
  Write(L"DOTA", "tower");
  Write(L"DOTA", "tower-2");
  EXPECT_EQ(kvqtest::ReadBytes(file_), Image({{"LLCO", "ll"}, {"CLMU", "second"}, {"DOTA", "tower-2"}}));
  EXPECT_EQ(Read(L"CLMU").second.substr(0, 6), "second");
  EXPECT_EQ(Read(L"LLCO").first, 2);
}

TEST_F(PreSectionFileTest, EmptyAndMissingSectionsReadAsSizeZeroAndLeaveTheBuffer) {
  auto [noFileSize, noFileBuffer] = Read(L"TEMP");
  EXPECT_EQ(noFileSize, 0);
  EXPECT_FALSE(std::filesystem::exists(file_));
  Write(L"TEMP", "");
  Write(L"SPWD", "wind");
  EXPECT_EQ(kvqtest::ReadBytes(file_), Image({{"TEMP", ""}, {"SPWD", "wind"}}));
  for (const wchar_t* name : {L"TEMP", L"LDEF"}) {
    auto [size, buffer] = Read(name);
    EXPECT_EQ(size, 0) << name;
    EXPECT_EQ(buffer, std::string(64, 'x')) << name;
  }
}

TEST_F(PreSectionFileTest, A201stSectionIsRefusedAndTheFileKept) {
  for (int i = 0; i < CPreSectionFile::kMaxSections; ++i) {
    char tag[5];
    std::snprintf(tag, sizeof tag, "S%03d", i);
    std::wstring name(tag, tag + 4);
    Write(name.c_str(), std::string(1, static_cast<char>('a' + i % 26)));
  }
  const std::string full = kvqtest::ReadBytes(file_);
  std::string data = "new";
  EXPECT_FALSE(pre_.WriteSection(L"XTRA", data.data(), 3));
  EXPECT_EQ(kvqtest::ReadBytes(file_), full);
  // A name already there is still replaced.
  EXPECT_TRUE(pre_.WriteSection(L"S000", data.data(), 3));
  EXPECT_EQ(Read(L"S001").second.substr(0, 2), "bx");
  EXPECT_EQ(Read(L"S000").second.substr(0, 4), "newx");
}

TEST_F(PreSectionFileTest, DamagedFilesAreRefusedAndLeftAsTheyWere) {
  const std::string good = Image({{"CLMU", "0123456789"}, {"LLCO", "abc"}});
  struct Damage {
    const char* what;
    std::string bytes;
  };
  auto patched = [&](std::size_t at, std::int32_t value) {
    std::string bytes = good;
    bytes.replace(at, 4, Int32(value));
    return bytes;
  };
  std::vector<Damage> damages = {
      {"cut inside the last section", good.substr(0, good.size() - 2)},
      {"cut inside the directory", good.substr(0, 800)},
      {"count beyond 200", patched(12, 201)},
      {"negative count", patched(12, -1)},
      {"offset beyond the end", patched(20, 1 << 30)},
      {"offset inside the header", patched(20, 100)},
      {"size beyond the end", patched(1616 + 4, 1 << 30)},
      {"negative size", patched(1616 + 4, -8)},
      {"directory size other than 1604", patched(8, 1600)},
      {"offset into the data of a section", patched(20, 1616 + 8 + 3)},
  };
  // Files whose old reading lost or renamed sections: a gap before the last sections, a directory
  // tag that differs from its section's head, a tag listed twice, a section outside the directory.
  for (const char* name :
       {"min-gap-drops-all-sections.pre", "dir-tag-differs-from-head.pre", "duplicate-tag.pre", "orphan-section.pre"})
    damages.push_back({name, kvqtest::ReadBytes(kvqtest::FixtureFile(std::string("presection/") + name))});
  for (const Damage& damage : damages) {
    kvqtest::WriteBytes(file_, damage.bytes);
    auto [size, buffer] = Read(L"CLMU");
    EXPECT_EQ(size, 0) << damage.what;
    EXPECT_EQ(buffer, std::string(64, 'x')) << damage.what;
    std::string data = "new";
    EXPECT_FALSE(pre_.WriteSection(L"CLMU", data.data(), 3)) << damage.what;
    EXPECT_FALSE(pre_.WriteSection(L"TEMP", data.data(), 3)) << damage.what;
    EXPECT_EQ(kvqtest::ReadBytes(file_), damage.bytes) << damage.what;
  }
  EXPECT_FALSE(kvqhost::CommandLineLines().empty());
}

// What a write gives back is what was read: writing a section back with the data read moves it to
// the end and keeps every section as it was; the last one written back gives the same file.
TEST_F(PreSectionFileTest, WritingBackWhatWasReadKeepsEverySection) {
  // A directory listed in another order than the sections lie is still whole.
  std::string stored = Image({{"CLMU", "0123456789"}, {"LLCO", "abc"}, {"TEMP", ""}});
  stored.replace(16, 16, stored.substr(24, 8) + stored.substr(16, 8));
  kvqtest::WriteBytes(file_, stored);
  std::map<std::string, std::string> read;
  for (const wchar_t* name : {L"CLMU", L"LLCO", L"TEMP"}) {
    auto [size, buffer] = Read(name);
    ASSERT_GE(size, 0);
    read[kvq::WideToUtf8(name)] = buffer.substr(0, static_cast<std::size_t>(size));
  }
  EXPECT_EQ(read["CLMU"], "0123456789");
  Write(L"TEMP", read["TEMP"]);
  EXPECT_EQ(kvqtest::ReadBytes(file_), Image({{"CLMU", "0123456789"}, {"LLCO", "abc"}, {"TEMP", ""}}));
  const std::string inFileOrder = kvqtest::ReadBytes(file_);
  Write(L"TEMP", read["TEMP"]);
  EXPECT_EQ(kvqtest::ReadBytes(file_), inFileOrder);
  Write(L"CLMU", read["CLMU"]);
  EXPECT_EQ(kvqtest::ReadBytes(file_), Image({{"LLCO", "abc"}, {"TEMP", ""}, {"CLMU", "0123456789"}}));
}

TEST_F(PreSectionFileTest, ASectionLargerThanTheReadersBufferIsRefused) {
  Write(L"TEMP", std::string(100, 't'));
  auto [size, buffer] = Read(L"TEMP", 99);
  EXPECT_EQ(size, 0);
  EXPECT_EQ(buffer, std::string(99, 'x'));
  EXPECT_EQ(Read(L"TEMP", 100).first, 100);
}

TEST_F(PreSectionFileTest, AStringReadTakesTheSectionAtItsOwnSizeAndNothingOnRefusal) {
  Write(L"LLCO", "abcde");
  Write(L"TEMP", "");
  struct Case {
    const wchar_t* name;
    std::int64_t capacity;
    bool read;
    std::string data;
  };
  for (const Case& c : {Case{L"LLCO", 20000000, true, "abcde"}, Case{L"LLCO", 5, true, "abcde"},
                        Case{L"LLCO", 4, false, ""}, Case{L"TEMP", 64, true, ""}, Case{L"CLMU", 64, true, ""}}) {
    std::string data = "stale";
    EXPECT_EQ(pre_.ReadSection(c.name, data, c.capacity), c.read) << kvq::WideToUtf8(c.name) << " " << c.capacity;
    EXPECT_EQ(data, c.data) << kvq::WideToUtf8(c.name) << " " << c.capacity;
  }
}

TEST_F(PreSectionFileTest, TheStoredFileIsNeverChangedInPlace) {
  Write(L"CLMU", "old-clmu");
  Write(L"LLCO", "old-llco");
  const std::string before = kvqtest::ReadBytes(file_);
  // A second name for the stored file shows whether any write went into it rather than into a new
  // file renamed over it: a process dying half-way would then leave the old file whole.
  std::filesystem::create_hard_link(file_, project_ / "old.pre");
  Write(L"CLMU", "new-clmu");
  Write(L"TEMP", "added");
  EXPECT_EQ(kvqtest::ReadBytes(project_ / "old.pre"), before);
  EXPECT_EQ(kvqtest::ReadBytes(file_), Image({{"LLCO", "old-llco"}, {"CLMU", "new-clmu"}, {"TEMP", "added"}}));
}

TEST_F(PreSectionFileTest, AFailedRewriteKeepsEverySection) {
  Write(L"CLMU", "keep-me");
  Write(L"LLCO", "and-me");
  const std::string before = kvqtest::ReadBytes(file_);
  // Block the temporary file the new content would go to: the rewrite cannot happen.
  std::filesystem::path blocker = file_;
  blocker += ".tmp" + std::to_string(::getpid());
  std::filesystem::create_directory(blocker);
  std::string data = "replacement";
  EXPECT_FALSE(pre_.WriteSection(L"CLMU", data.data(), static_cast<std::int32_t>(data.size())));
  EXPECT_EQ(kvqtest::ReadBytes(file_), before);
  std::filesystem::remove(blocker);
  EXPECT_TRUE(pre_.WriteSection(L"CLMU", data.data(), static_cast<std::int32_t>(data.size())));
  EXPECT_EQ(kvqtest::ReadBytes(file_), Image({{"LLCO", "and-me"}, {"CLMU", "replacement"}}));
}

}  // namespace
