/*
 * Checks that the part and tower tables behind `ProjectFolders` survive a round trip through the
 * text file `$auto`, and that work folders are made, entered, left and deleted as expected. Tests
 * fill the tables either with `CreatePartFolders` or by writing `$auto` by hand and calling
 * `Reload`, then compare tables, disk contents and the current directory. Failures are seen twice:
 * as a false return and as lines in the host's command line store. Entering a folder changes the
 * process-wide current directory, so a successful entry is paired with `RestoreProjectDir`.
 */
#include "services/ProjectFolders.h"

#include "TempFolder.h"
#include "host/CommandFunc.h"
#include "win/CodePage.h"

#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace {

class ProjectFoldersTest : public ::testing::Test {
 protected:
  kvqtest::TempFolder project_{true};
  ProjectFolders* folders_ = nullptr;
  void SetUp() override {
    folders_ = GetProjectFolders();
    // Reloading before the clear keeps lines reported while loading out of the counts that the
    // tests check.
    folders_->Reload();
    kvqhost::ClearCommandLine();
  }
  static std::vector<int> Parts(const ProjectFolders& folders) {
    std::vector<int> numbers;
    folders.PartNumbers(numbers);
    return numbers;
  }
  static bool Reported() { return !kvqhost::CommandLineLines().empty(); }
};

TEST_F(ProjectFoldersTest, ThePartFileHoldsExactlyTheLinesOfBothTables) {
  kvqtest::WriteBytes(project_ / "drevo.sav", "loads");
  ASSERT_TRUE(folders_->CreatePartFolders({12, 1}, {{{1, 12}, -3}}));
  ASSERT_TRUE(folders_->WriteAutoFile());
  // Parts come out in ascending order although 12 was passed first. The tower row is tower, part,
  // signed value, and the last line has no line end.
  EXPECT_EQ(kvqtest::ReadBytes(project_ / "$auto"),
            "2\r\n1\r\n$auto_001\r\n12\r\n$auto_012\r\n# Origin Tower NO->Part NO\r\n1\r\n1,12,-3");
  for (const char* folder : {"$auto_001", "$auto_012"})
    EXPECT_EQ(kvqtest::ReadBytes(project_ / folder / "drevo.sav"), "loads");

  folders_->Reload();
  EXPECT_EQ(Parts(*folders_), (std::vector<int>{1, 12}));
  EXPECT_STREQ(folders_->PartFolderName(12), L"$auto_012");
  EXPECT_EQ(folders_->PartFolderName(2), nullptr);
  // The 99 shows that old contents are dropped: the lookup replaces the vector, and a pair without
  // rows leaves it empty.
  std::vector<int> values{99};
  folders_->TowerPartValues(1, 12, values);
  // The table holds -3 but the lookup gives 3, so the sign is visible only in the table and the
  // file.
  EXPECT_EQ(values, std::vector<int>{3});
  folders_->TowerPartValues(12, 1, values);
  EXPECT_TRUE(values.empty());
}

TEST_F(ProjectFoldersTest, ReadingTakesWhatTheFileHoldsAndNoMore) {
  struct Case {
    const char* what;
    const char* text;
    std::map<int, CString> parts;
    ProjectFolders::TowerTable towers;
  };
  // For a repeated part the last name wins, while repeated tower pairs are all kept: 2,5 has both
  // 7 and -8. Missing tokens read as 0 or an empty name, so the row "4" becomes tower 4, part 0,
  // value 0. A count is only an upper limit, and reading ends with the text.
  const Case cases[] = {
      {"parts only", "1\r\n3\r\n$auto_003", {{3, L"$auto_003"}}, {}},
      {"repeated part, tokens missing",
       "2\r\n5\r\nold\r\n5\r\nnew\r\n# Origin Tower NO->Part NO\r\n3\r\n2,5,7\r\n2,5,-8\r\n4",
       {{5, L"new"}},
       {{{2, 5}, 7}, {{2, 5}, -8}, {{4, 0}, 0}}},
      {"counts larger than the file", "1000000000\r\n7\r\n", {{7, L""}}, {}},
      {"not numbers", "x\r\n# Origin Tower NO->Part NO\r\ny", {}, {}},
      {"header without arrow", "0\r\n# towers\r\n1\r\n1,1,1", {}, {}},
  };
  for (const Case& c : cases) {
    kvqtest::WriteBytes(project_ / "$auto", c.text);
    // No clearing happens between cases, so each reload must also replace what the previous case
    // left.
    folders_->Reload();
    EXPECT_EQ(folders_->Parts(), c.parts) << c.what;
    EXPECT_EQ(folders_->Towers(), c.towers) << c.what;
  }
  // A missing file keeps the tables; deleting without a file changes nothing either.
  kvqtest::WriteBytes(project_ / "$auto", "1\r\n3\r\n$auto_003");
  folders_->Reload();
  fs::remove(project_ / "$auto");
  folders_->ReadAutoFile();
  folders_->DeleteAutoFile();
  EXPECT_EQ(folders_->Parts().size(), 1u);
}

TEST_F(ProjectFoldersTest, EnteringWorkFoldersAndComingBack) {
  ASSERT_TRUE(CreateQT3DFolder());
  ASSERT_TRUE(folders_->CreatePartFolders({2}, {}));
  // Taken before the first entry, as the later checks build on this path.
  const fs::path home = fs::current_path();
  ASSERT_TRUE(folders_->EnterPartFolder(2));
  EXPECT_EQ(fs::current_path(), home / "$auto_002");
  ASSERT_TRUE(folders_->RestoreProjectDir());
  ASSERT_TRUE(folders_->EnterQT3DFolder());
  EXPECT_EQ(fs::current_path(), home / "$QT3D");
  ASSERT_TRUE(folders_->RestoreProjectDir());
  EXPECT_EQ(fs::current_path(), home);
  EXPECT_FALSE(Reported());
}

TEST_F(ProjectFoldersTest, AFailedEntryIsReportedAndLeavesTheProjectFolderCurrent) {
  const fs::path home = fs::current_path();
  fs::create_directory(project_ / "elsewhere");
  kvqtest::WriteBytes(project_ / "$auto", "2\r\n4\r\n..\\elsewhere\r\n5\r\n$auto_005");
  folders_->Reload();
  EXPECT_FALSE(folders_->EnterPartFolder(3));  // unknown part
  EXPECT_FALSE(folders_->EnterPartFolder(4));  // a name that leads out of the project folder
  EXPECT_FALSE(folders_->EnterPartFolder(5));  // folder never created
  EXPECT_FALSE(folders_->EnterWRPTFolder());
  EXPECT_EQ(fs::current_path(), home);
  // Each of the four refusals adds exactly one line.
  EXPECT_EQ(kvqhost::CommandLineLines().size(), 4u);
}

TEST_F(ProjectFoldersTest, AFolderOrCopyThatCannotBeMadeIsReported) {
  kvqtest::WriteBytes(project_ / "drevo.sav", "loads");
  // A plain file with this name blocks the folder for part 2. Part 1 still gets its folder and
  // copy, and both numbers stay in the table despite the false return.
  kvqtest::WriteBytes(project_ / "$auto_002", "a file where the folder belongs");
  EXPECT_FALSE(folders_->CreatePartFolders({1, 2}, {}));
  EXPECT_EQ(kvqtest::ReadBytes(project_ / "$auto_001" / "drevo.sav"), "loads");
  EXPECT_EQ(Parts(*folders_), (std::vector<int>{1, 2}));
  // A directory named like the copy's target makes the copy fail although the folder itself
  // exists.
  fs::create_directories(project_ / "$WRPT" / "drevo.sav");
  EXPECT_FALSE(CreateWRPTFolder());
  EXPECT_EQ(kvqhost::CommandLineLines().size(), 2u);
  // Without drevo.sav a folder simply has no copy.
  fs::remove(project_ / "drevo.sav");
  EXPECT_TRUE(CreateQT3DFolder());
  EXPECT_FALSE(fs::exists(project_ / "$QT3D" / "drevo.sav"));
}

TEST_F(ProjectFoldersTest, DeletingAWorkFolderRemovesItsFiles) {
  ASSERT_TRUE(CreateWRPTFolder());
  kvqtest::WriteBytes(project_ / "$WRPT" / "a.dat", "a");
  kvqtest::WriteBytes(project_ / "$WRPT" / "b.dat", "b");
  folders_->DeleteWRPTFolder();
  EXPECT_FALSE(fs::exists(project_ / "$WRPT"));
  fs::create_directories(project_ / "$QT3D" / "sub");
  kvqtest::WriteBytes(project_ / "$QT3D" / "c.dat", "c");
  // Only the files directly inside go; a subfolder stays, and with it the folder.
  DeleteFolderFiles(L"$QT3D");
  EXPECT_FALSE(fs::exists(project_ / "$QT3D" / "c.dat"));
  EXPECT_TRUE(fs::exists(project_ / "$QT3D" / "sub"));
}

TEST_F(ProjectFoldersTest, DeletingThePartFileEmptiesTheTables) {
  ASSERT_TRUE(folders_->CreatePartFolders({1}, {{{1, 1}, 1}}));
  // The file has to exist here, since deletion without one leaves the tables filled.
  ASSERT_TRUE(folders_->WriteAutoFile());
  folders_->DeleteAutoFile();
  EXPECT_FALSE(fs::exists(project_ / "$auto"));
  EXPECT_TRUE(folders_->Parts().empty());
  EXPECT_TRUE(folders_->Towers().empty());
}

}  // namespace
