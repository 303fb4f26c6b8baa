#include "services/DesignControlKeys.h"

#include "TempFolder.h"
#include "host/CommandFunc.h"
#include "host/Project.h"
#include "win/CodePage.h"
#include "win/PrivateProfile.h"

#include <gtest/gtest.h>

#include <set>

namespace {

class DesignControlKeysTest : public ::testing::Test {
 protected:
  kvqtest::TempFolder config_;
  kvqtest::TempFolder project_{true};
  void SetUp() override { kvqhost::SetConfigFolder(L""); }
  void TearDown() override { kvqhost::SetConfigFolder(L""); }

  std::wstring Read(const wchar_t* key, const wchar_t* fallback, int writeBack = 1) {
    CString value(L"stale");
    return ReadDesignControlKey(value, key, fallback, writeBack).str();
  }
  std::string ProjectFile() { return kvqtest::ReadBytes(project_ / "dsnctrl.ini"); }
};

TEST_F(DesignControlKeysTest, AProjectWithoutItsFileStartsFromTheHostTemplate) {
  kvqtest::WriteBytes(config_ / "dsnctrl.ini", kvq::WideToAnsi(L"[Vorn]\r\n墙长忽略=250\r\n"));
  kvqhost::SetConfigFolder(kvq::Utf8ToWide(config_.path().string()));
  EXPECT_EQ(Read(L"墙长忽略", L"180"), L"250");
  EXPECT_EQ(ProjectFile(), kvq::WideToAnsi(L"[Vorn]\r\n墙长忽略=250\r\n"));
  // The project's copy is never overwritten by the template again.
  kvqtest::WriteBytes(config_ / "dsnctrl.ini", kvq::WideToAnsi(L"[Vorn]\r\n墙长忽略=999\r\n"));
  EXPECT_EQ(Read(L"墙长忽略", L"180"), L"250");
}

TEST_F(DesignControlKeysTest, WithoutATemplateTheDefaultIsReturnedAndWrittenBack) {
  EXPECT_EQ(Read(L"墙长忽略", L"180"), L"180");
  EXPECT_EQ(ProjectFile(), kvq::WideToAnsi(L"[Vorn]\r\n墙长忽略=180\r\n"));
  char value[16];
  GetPrivateProfileStringA("Vorn", kvq::WideToAnsi(L"墙长忽略").c_str(), "", value, sizeof value,
                           (project_ / "dsnctrl.ini").string().c_str());
  EXPECT_STREQ(value, "180");
  // Without write-back the file is not touched.
  EXPECT_EQ(Read(L"楼梯板网格细分尺度(m)", L".5", 0), L".5");
  EXPECT_EQ(ProjectFile(), kvq::WideToAnsi(L"[Vorn]\r\n墙长忽略=180\r\n"));
}

// Inside a run the file is read once and left alone until the run ends; the defaults it wrote back
// then go in together, in the order they were asked for, where they are still absent: on the file
// the run read, the bytes of key-by-key writes (its last line had no line end); after an edit saved
// during the run, that edit with the defaults added.
TEST_F(DesignControlKeysTest, ARunWritesTheDefaultsItAddsTogetherAtItsEnd) {
  struct Case {
    const wchar_t* editDuringRun;  // null: none
    const wchar_t* after;
  };
  const Case cases[] = {
      {nullptr, L"[Vorn]\r\n墙长忽略=200\r\n实体元尺寸=300\r\n斜杆标高忽略=100\r\n"},
      {L"[Vorn]\r\n斜杆标高忽略=7\r\n墙长忽略=999\r\n",
       L"[Vorn]\r\n斜杆标高忽略=7\r\n墙长忽略=999\r\n实体元尺寸=300\r\n"},
  };
  for (const Case& c : cases) {
    const std::string before = kvq::WideToAnsi(L"[Vorn]\r\n墙长忽略=200");
    kvqtest::WriteBytes(project_ / "dsnctrl.ini", before);
    {
      kvq::services::DesignControlRun run;
      EXPECT_EQ(Read(L"实体元尺寸", L"300"), L"300");
      EXPECT_EQ(ProjectFile(), before);
      if (c.editDuringRun) kvqtest::WriteBytes(project_ / "dsnctrl.ini", kvq::WideToAnsi(c.editDuringRun));
      // The run answers from the file it read, and a key it wrote back keeps its first default.
      EXPECT_EQ(Read(L"墙长忽略", L"180"), L"200");
      EXPECT_EQ(Read(L"实体元尺寸", L"1"), L"300");
      {
        kvq::services::DesignControlRun inner;
        EXPECT_EQ(Read(L"斜杆标高忽略", L"100"), L"100");
      }
      EXPECT_EQ(Read(L"楼梯板网格细分尺度(m)", L".5", 0), L".5");
      EXPECT_EQ(ProjectFile(), c.editDuringRun ? kvq::WideToAnsi(c.editDuringRun) : before);
    }
    EXPECT_EQ(ProjectFile(), kvq::WideToAnsi(c.after));
    // Outside a run a key is read from the file again.
    EXPECT_EQ(Read(L"墙长忽略", L"180"), c.editDuringRun ? L"999" : L"200");
  }
}

// A run reads the file as it is when the run starts: an edit saved between two runs shows in the
// second. Inside a run a key found in the file keeps its value after other keys are written back,
// and a key asked for before a write-back of the same name in another case then finds that.
TEST_F(DesignControlKeysTest, EachRunReadsTheFileAsItWasEditedBeforeIt) {
  kvqtest::WriteBytes(project_ / "dsnctrl.ini", kvq::WideToAnsi(L"[Vorn]\r\n墙长忽略=200\r\n"));
  {
    kvq::services::DesignControlRun run;
    EXPECT_EQ(Read(L"墙长忽略", L"180"), L"200");
    EXPECT_EQ(Read(L"K", L"5", 0), L"5");
    EXPECT_EQ(Read(L"实体元尺寸", L"300"), L"300");
    EXPECT_EQ(Read(L"墙长忽略", L"180"), L"200");
    EXPECT_EQ(Read(L"k", L"6"), L"6");
    EXPECT_EQ(Read(L"K", L"5", 0), L"6");
    EXPECT_EQ(Read(L"实体元尺寸", L"1"), L"300");
  }
  EXPECT_EQ(ProjectFile(), kvq::WideToAnsi(L"[Vorn]\r\n墙长忽略=200\r\n实体元尺寸=300\r\nk=6\r\n"));
  // Edited between runs: values changed and a key dropped.
  kvqtest::WriteBytes(project_ / "dsnctrl.ini", kvq::WideToAnsi(L"[Vorn]\r\n墙长忽略=250\r\n实体元尺寸=350\r\n"));
  {
    kvq::services::DesignControlRun run;
    EXPECT_EQ(Read(L"墙长忽略", L"180"), L"250");
    EXPECT_EQ(Read(L"实体元尺寸", L"300"), L"350");
    EXPECT_EQ(Read(L"K", L"5", 0), L"5");
  }
  EXPECT_EQ(ProjectFile(), kvq::WideToAnsi(L"[Vorn]\r\n墙长忽略=250\r\n实体元尺寸=350\r\n"));
}

// Outside a run every read sees the file as it is then: an edit of the same length saved between
// two reads, a key removed (answered with its default and written back), a key written back
// before, and another project's file after a change of folder.
TEST_F(DesignControlKeysTest, EveryReadOutsideARunSeesTheFileAsItIsThen) {
  kvqtest::WriteBytes(project_ / "dsnctrl.ini", kvq::WideToAnsi(L"[Vorn]\r\n墙长忽略=200\r\n实体元尺寸=400\r\n"));
  EXPECT_EQ(Read(L"墙长忽略", L"180"), L"200");
  kvqtest::WriteBytes(project_ / "dsnctrl.ini", kvq::WideToAnsi(L"[Vorn]\r\n墙长忽略=201\r\n实体元尺寸=400\r\n"));
  EXPECT_EQ(Read(L"墙长忽略", L"180"), L"201");
  EXPECT_EQ(Read(L"实体元尺寸", L"300"), L"400");
  kvqtest::WriteBytes(project_ / "dsnctrl.ini", kvq::WideToAnsi(L"[Vorn]\r\n实体元尺寸=400\r\n"));
  EXPECT_EQ(Read(L"墙长忽略", L"180"), L"180");
  EXPECT_EQ(Read(L"墙长忽略", L"7"), L"180");
  EXPECT_EQ(ProjectFile(), kvq::WideToAnsi(L"[Vorn]\r\n实体元尺寸=400\r\n墙长忽略=180\r\n"));
  {
    kvqtest::TempFolder other(true);
    kvqtest::WriteBytes(other / "dsnctrl.ini", kvq::WideToAnsi(L"[Vorn]\r\n墙长忽略=300\r\n"));
    EXPECT_EQ(Read(L"墙长忽略", L"180"), L"300");
    EXPECT_EQ(Read(L"实体元尺寸", L"300"), L"300");
    EXPECT_EQ(kvqtest::ReadBytes(other / "dsnctrl.ini"), kvq::WideToAnsi(L"[Vorn]\r\n墙长忽略=300\r\n实体元尺寸=300\r\n"));
  }
  EXPECT_EQ(Read(L"墙长忽略", L"180"), L"180");
  EXPECT_EQ(Read(L"实体元尺寸", L"300"), L"400");
}

// A run that finds no file writes one only when it wrote a default back.
TEST_F(DesignControlKeysTest, ARunThatOnlyReadsLeavesNoFile) {
  { kvq::services::DesignControlRun run; }
  {
    kvq::services::DesignControlRun run;
    EXPECT_EQ(Read(L"楼梯板网格细分尺度(m)", L".5", 0), L".5");
  }
  EXPECT_FALSE(std::filesystem::exists(project_ / "dsnctrl.ini"));
  {
    kvq::services::DesignControlRun run;
    EXPECT_EQ(Read(L"墙长忽略", L"180"), L"180");
  }
  EXPECT_EQ(ProjectFile(), kvq::WideToAnsi(L"[Vorn]\r\n墙长忽略=180\r\n"));
}

TEST_F(DesignControlKeysTest, StoredValuesWinOverTheDefaultEvenWhenEmpty) {
  kvqtest::WriteBytes(project_ / "dsnctrl.ini", kvq::WideToAnsi(L"[Vorn]\r\n实体元尺寸=\r\n墙长忽略=200\r\n"));
  EXPECT_EQ(Read(L"实体元尺寸", L"300"), L"");
  EXPECT_EQ(Read(L"墙长忽略", L"180"), L"200");
  EXPECT_EQ(ProjectFile(), kvq::WideToAnsi(L"[Vorn]\r\n实体元尺寸=\r\n墙长忽略=200\r\n"));
}

TEST_F(DesignControlKeysTest, ALongValueIsCutWithoutBreakingACharacter) {
  std::wstring longValue(200, L'长');  // 400 bytes in the ANSI code page
  kvqtest::WriteBytes(project_ / "dsnctrl.ini", kvq::WideToAnsi(L"[Vorn]\r\nK=" + longValue + L"\r\n"));
  EXPECT_EQ(Read(L"K", L"", 0), std::wstring(129, L'长'));
}

// The engineer's file stays byte for byte when the module reads a stored key with write-back: a
// long value reads cut, a quoted one without its quotes, and a value that cannot be read (holding a
// NUL, or bytes that do not decode) answers the key's default and is reported.
TEST_F(DesignControlKeysTest, ReadingAStoredKeyNeverRewritesTheFile) {
  struct Case {
    const char* fixture;
    const wchar_t* key;
    std::wstring expected;
    bool reported;
  };
  const Case cases[] = {
      {"long-value-cut-on-write-back.ini", L"实体元尺寸", std::wstring(259, L'1'), false},
      {"quoted-value-loses-quotes.ini", L"实体元尺寸", L" 5 ", false},
      {"min-nul-undecodable-value.ini", L"斜杆标高忽略", L"100", true},
      {"value-written-back-changed-min.ini", L"斜杆标高忽略", L"100", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fixture);
    const std::string before = kvqtest::ReadBytes(kvqtest::FixtureFile(std::string("dsnctrl/") + c.fixture));
    kvqtest::WriteBytes(project_ / "dsnctrl.ini", before);
    kvqhost::ClearCommandLine();
    EXPECT_EQ(Read(c.key, kvq::services::DesignControlKeyDefault(c.key)), c.expected);
    EXPECT_TRUE(ProjectFile() == before) << "the file changed";
    EXPECT_EQ(kvqhost::CommandLineLines().size(), c.reported ? 1u : 0u);
  }
  EXPECT_NE(kvqhost::CommandLineLines().at(0).find(L"斜杆标高忽略"), std::wstring::npos);
}

TEST_F(DesignControlKeysTest, KnownKeysHaveTheirDefaults) {
  std::set<std::wstring> names;
  for (const auto& key : kvq::services::KnownDesignControlKeys()) names.insert(key.key);
  EXPECT_EQ(names.size(), kvq::services::KnownDesignControlKeys().size());
  EXPECT_EQ(names.size(), 45u);
  EXPECT_STREQ(kvq::services::DesignControlKeyDefault(L"墙长忽略"), L"180");
  EXPECT_STREQ(kvq::services::DesignControlKeyDefault(L"位移存储的0值阈值"), L"1e-6");
  EXPECT_STREQ(kvq::services::DesignControlKeyDefault(L"空间层网架下连多塔"), L"0");
  EXPECT_EQ(kvq::services::DesignControlKeyDefault(L"未知"), nullptr);
}

TEST(ProjectShortName, CutsTheFolder) {
  const std::pair<std::wstring, std::wstring> cases[] = {{L"D:\\工程\\塔楼A", L"塔楼A"},
                                                         {L"tower", L"tower"},
                                                         {L"", L""},
                                                         {L"/home/eng/frame", L"frame"},
                                                         {L"D:\\x\\", L""}};
  for (const auto& [full, shortName] : cases) {
    kvqhost::SetProjectName(full);
    EXPECT_EQ(std::wstring(GetPrjShortName()), shortName) << kvq::WideToUtf8(full);
  }
  kvqhost::SetProjectName(std::wstring(600, L'n'));
  EXPECT_EQ(std::wstring(GetPrjShortName()).size(), 511u);
  kvqhost::SetProjectName(L"");
}

}  // namespace
