// The file itself: its name and place, a write and a read through the file system, a missing file,
// and a file that cannot be read or written.
#include "DesignDataTestSupport.h"

#include "TempFolder.h"
#include "core/Utf8.h"
#include "host/CommandFunc.h"
#include "host/Project.h"
#include "output/designdata/DesignDataFile.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace designdatatest;
using namespace kvq::output;

namespace fs = std::filesystem;

namespace {

TEST(DesignDataFile, IsNamedAfterTheProjectAndWrittenIntoTheQt3dFolderInThatMode) {
  kvqhost::SetProjectName(L"D:\\work\\tower");
  EXPECT_EQ(DesignDataFileName(), L"tower.2ds");
  EXPECT_EQ(DesignDataPath(false), fs::path("tower.2ds"));
  EXPECT_EQ(DesignDataPath(true), fs::path("$QT3D") / "tower.2ds");
}

TEST(DesignDataFile, AWrittenFileReadsBackWhole) {
  CToQelmData fixture;
  BuildFixtureSet(fixture);
  LogRecorder log;
  EXPECT_TRUE(WriteDesignData(fixture, "tower.2ds").Succeeded());
  EXPECT_EQ(kvqtest::ReadBytes("tower.2ds"), GoldenBytes("fixture.2ds"));
  CToQelmData read;
  const DesignDataOutcome outcome = ReadDesignData(read, "tower.2ds");
  EXPECT_TRUE(outcome.fileFound);
  EXPECT_TRUE(outcome.Succeeded());
  ExpectSameStoredData(read, fixture);
  EXPECT_TRUE(log.errors.empty());
  EXPECT_EQ(std::distance(fs::directory_iterator("."), fs::directory_iterator()), 1);  // no temporary left
}

TEST(DesignDataFile, AMissingFileLeavesTheSetEmptyWithoutAMessage) {
  LogRecorder log;
  CToQelmData set;
  const DesignDataOutcome outcome = ReadDesignData(set, "none.2ds");
  EXPECT_FALSE(outcome.fileFound);
  EXPECT_TRUE(outcome.Succeeded());
  EXPECT_EQ(set.Version, 0);
  EXPECT_EQ(set.FloorCount, 0);
  EXPECT_TRUE(set.NodeMap.empty() && set.FloorGroups.empty() && set.FloorTowers.empty());
  EXPECT_TRUE(log.errors.empty());
}

// A folder where the file should be: the write fails, says so and leaves no temporary file behind;
// the read says the file cannot be read.
TEST(DesignDataFile, AFileThatCannotBeWrittenOrReadIsReportedToTheCaller) {
  fs::create_directory("tower.2ds");
  LogRecorder log;
  CToQelmData fixture;
  BuildFixtureSet(fixture);
  const DesignDataOutcome written = WriteDesignData(fixture, "tower.2ds");
  EXPECT_FALSE(written.Succeeded());
  EXPECT_TRUE(written.problem.starts_with(L"设计数据文件 tower.2ds 无法写入：")) << kvq::WideToUtf8(written.problem);
  ASSERT_EQ(kvqhost::FilesNotWritten().size(), 1u);
  EXPECT_EQ(kvqhost::FilesNotWritten()[0].file, L"tower.2ds");
  EXPECT_TRUE(fs::is_directory("tower.2ds"));
  EXPECT_EQ(std::distance(fs::directory_iterator("."), fs::directory_iterator()), 1);

  CToQelmData read;
  const DesignDataOutcome outcome = ReadDesignData(read, "tower.2ds");
  EXPECT_TRUE(outcome.fileFound);
  EXPECT_EQ(outcome.problem, L"设计数据文件 tower.2ds 无法读取：Is a directory");
  EXPECT_EQ(log.errors, (std::vector<std::wstring>{written.problem, outcome.problem}));
}

}  // namespace
