// An export's files put in place as one set: written into a staging folder beside the program
// folder, which takes the folder's place only when the whole export worked. A failed or abandoned
// export leaves the last export's files as they were, and a staging folder a killed export left is
// removed by the next export into that folder.
#include "CommandLineSearch.h"
#include "TempFolder.h"
#include "export/common/Export.h"
#include "export/common/ExportFiles.h"
#include "export/common/ExportText.h"
#include "host/CommandFunc.h"
#include "host/Project.h"
#include "win/Paths.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using kvq::exporter::ExportStatus;

// Writes the project's "STAAD文件/demo.std" with text, inside whatever set is open.
bool WriteStagedStd(const std::wstring& text) {
  const kvq::exporter::ProgramOutput output = kvq::exporter::ExportOutputOf(kvq::exporter::ExportOutput::kStaad);
  kvq::exporter::ExportTextFile file(output.file);
  file.Write(text);
  return file.Commit();
}

// A process id that no process has any longer: a child that has exited and been waited for.
pid_t GonePid() {
  const pid_t child = ::fork();
  if (child == 0) ::_exit(0);
  int status = 0;
  ::waitpid(child, &status, 0);
  return child;
}

class ExportFileSetTest : public ::testing::Test {
 protected:
  void SetUp() override {
    kvqhost::SetProjectName(kvq::FromFsPath(project.path() / "demo"));
    fs::create_directory(folder);
    kvqtest::WriteBytes(folder / "demo.std", "old\r\n");
    kvqtest::WriteBytes(folder / "notes.txt", "the engineer's");
  }

  kvqtest::TempFolder project{true};
  fs::path folder = project / "STAAD文件";
};

TEST_F(ExportFileSetTest, TheFolderKeepsTheLastExportUntilTheSetIsCommitted) {
  {
    kvq::exporter::ExportFileSet set;
    ASSERT_TRUE(WriteStagedStd(L"new\n"));
    // Written, but not yet in place: a reader of the folder still finds the last export whole.
    EXPECT_EQ(kvqtest::ReadBytes(folder / "demo.std"), "old\r\n");
    fs::path staging = folder;
    staging += ".tmp" + std::to_string(::getpid());
    EXPECT_EQ(kvqtest::ReadBytes(staging / "demo.std"), "new\r\n");
    EXPECT_TRUE(set.Commit());
  }
  EXPECT_EQ(kvqtest::ReadBytes(folder / "demo.std"), "new\r\n");
  // A file of the folder that the export does not write stays.
  EXPECT_EQ(kvqtest::ReadBytes(folder / "notes.txt"), "the engineer's");
  EXPECT_EQ(kvqtest::FilesUnder(project.path()),
            (std::vector<std::string>{"STAAD文件", "STAAD文件/demo.std", "STAAD文件/notes.txt"}));
}

// Whatever ends the set short, the folder holds the last export's files, and nothing else is left.
TEST_F(ExportFileSetTest, AFailedOrAbandonedSetLeavesTheFolderAsItWas) {
  enum class End { kFileFailed, kAbandoned, kNeverCommitted };
  for (End end : {End::kFileFailed, End::kAbandoned, End::kNeverCommitted}) {
    SCOPED_TRACE(static_cast<int>(end));
    kvqhost::ClearCommandLine();
    {
      kvq::exporter::ExportFileSet set;
      ASSERT_TRUE(WriteStagedStd(L"new\n"));
      if (end == End::kFileFailed) {
        // A second file of the set fails (a malformed line): the first one is not put in place.
        kvq::exporter::ExportTextFile other(kvq::exporter::ExportOutputOf(kvq::exporter::ExportOutput::kStaad).folder /
                                            "other.txt");
        other.Print(L"%q\n", 1);
        EXPECT_FALSE(other.Commit());
        EXPECT_FALSE(set.Commit());
        EXPECT_TRUE(exporttest::CommandLineHolds(L"导出未完成，文件夹" + kvq::FromFsPath(folder)));
      }
      if (end == End::kAbandoned) set.Abandon();
    }
    EXPECT_EQ(kvqtest::FilesUnder(project.path()),
              (std::vector<std::string>{"STAAD文件", "STAAD文件/demo.std", "STAAD文件/notes.txt"}));
    EXPECT_EQ(kvqtest::ReadBytes(folder / "demo.std"), "old\r\n");
  }
}

TEST_F(ExportFileSetTest, AFolderReplacedWholeKeepsNoFileOfTheLastExport) {
  {
    kvq::exporter::ExportFileSet set;
    const kvq::exporter::ProgramOutput output = kvq::exporter::ExportOutputOf(kvq::exporter::ExportOutput::kStaad);
    kvq::exporter::ReplaceFolderWhole(output.folder);
    ASSERT_TRUE(WriteStagedStd(L"new\n"));
    ASSERT_TRUE(set.Commit());
  }
  EXPECT_EQ(kvqtest::FilesUnder(folder), (std::vector<std::string>{"demo.std"}));
  EXPECT_EQ(kvqtest::ReadBytes(folder / "demo.std"), "new\r\n");

  // A folder the project does not have yet is made by the set.
  fs::remove_all(folder);
  {
    kvq::exporter::ExportFileSet set;
    ASSERT_TRUE(WriteStagedStd(L"first\n"));
    ASSERT_TRUE(set.Commit());
  }
  EXPECT_EQ(kvqtest::FilesUnder(project.path()), (std::vector<std::string>{"STAAD文件", "STAAD文件/demo.std"}));
}

// What a killed export leaves: its staging folder, or (on a file system that cannot exchange two
// names) the last export moved aside for a moment. The next export clears the one and puts the
// other back; a staging folder of a process still running is not touched.
TEST_F(ExportFileSetTest, TheNextExportClearsWhatAKilledExportLeft) {
  const std::string gone = std::to_string(GonePid());
  const std::string parent = std::to_string(::getppid());
  fs::create_directory(project / ("STAAD文件.tmp" + gone));
  kvqtest::WriteBytes(project / ("STAAD文件.tmp" + gone) / "demo.std", "half");
  fs::create_directory(project / ("STAAD文件.tmp" + parent));
  {
    kvq::exporter::ExportFileSet set;
    ASSERT_TRUE(WriteStagedStd(L"new\n"));
    ASSERT_TRUE(set.Commit());
  }
  EXPECT_FALSE(fs::exists(project / ("STAAD文件.tmp" + gone)));
  EXPECT_TRUE(fs::is_directory(project / ("STAAD文件.tmp" + parent)));
  fs::remove(project / ("STAAD文件.tmp" + parent));

  // Killed between moving the last export aside and putting the new one in its place.
  fs::rename(folder, project / ("STAAD文件.tmp" + gone + "old"));
  {
    kvq::exporter::ExportFileSet set;
    kvq::exporter::ExportOutputOf(kvq::exporter::ExportOutput::kStaad);
    EXPECT_EQ(kvqtest::ReadBytes(folder / "demo.std"), "new\r\n");
    set.Abandon();
  }
  EXPECT_EQ(kvqtest::FilesUnder(project.path()),
            (std::vector<std::string>{"STAAD文件", "STAAD文件/demo.std", "STAAD文件/notes.txt"}));
}

TEST_F(ExportFileSetTest, AStagedPathIsNamedByWhereItWillLie) {
  kvq::exporter::ExportFileSet set;
  const kvq::exporter::ProgramOutput output = kvq::exporter::ExportOutputOf(kvq::exporter::ExportOutput::kStaad);
  EXPECT_NE(output.folder, folder);
  EXPECT_EQ(kvq::exporter::PlacedPath(output.file), folder / "demo.std");
  EXPECT_EQ(kvq::exporter::PlacedPath(output.folder / "a" / "b.txt"), folder / "a" / "b.txt");
  EXPECT_EQ(kvq::exporter::PlacedPath(project / "fea.dat"), project / "fea.dat");
}

// The export table's run: a writer's files are put in place when it says they were written, and
// kept out when it says it failed, though every file it wrote was whole.
ExportStatus WritesThenSays(ExportStatus status) { return WriteStagedStd(L"new\n") ? status : ExportStatus::kFailed; }
ExportStatus WritesAndFails(const kvq::gen::RunResult&, const kvq::exporter::ExportOptions&, const fs::path&) {
  return WritesThenSays(ExportStatus::kFailed);
}
ExportStatus WritesAndSucceeds(const kvq::gen::RunResult&, const kvq::exporter::ExportOptions&, const fs::path&) {
  return WritesThenSays(ExportStatus::kWritten);
}

TEST_F(ExportFileSetTest, TheExportRunPutsTheFilesInPlaceOnlyWhenTheWriterSucceeded) {
  const kvq::gen::RunResult product(std::make_shared<CPDataSS>(), kvq::gen::RunOptions::Transfer(),
                                    std::make_shared<const kvq::gen::RunHandoff>());
  const kvq::exporter::ExportEntry failing{L"stub", &WritesAndFails, nullptr};
  EXPECT_EQ(kvq::exporter::RunExport(failing, product, {}, project.path()), ExportStatus::kFailed);
  EXPECT_EQ(kvqtest::ReadBytes(folder / "demo.std"), "old\r\n");
  EXPECT_EQ(kvqtest::FilesUnder(project.path()).size(), 3u);

  const kvq::exporter::ExportEntry succeeding{L"stub", &WritesAndSucceeds, nullptr};
  EXPECT_EQ(kvq::exporter::RunExport(succeeding, product, {}, project.path()), ExportStatus::kWritten);
  EXPECT_EQ(kvqtest::ReadBytes(folder / "demo.std"), "new\r\n");
  EXPECT_EQ(kvqtest::FilesUnder(project.path()).size(), 3u);
}

}  // namespace
