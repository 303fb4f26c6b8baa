// Exports in the host program on a copy of an example: an export killed at any moment, or one that
// finds the disk full, leaves the last export's files whole and no partial file under a final
// name; and an export leaves the generation's check report and output stamp as they were.
#include "Corehost.h"
#include "FullDisk.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct ExportFolderCase {
  const char* command;
  const char* folder;
};
constexpr ExportFolderCase kFolderExports[] = {
    {"staad", "STAAD文件"}, {"perform3d", "PERFORM-3D文件"}, {"opensees", "OpenSEES文件"}};

// Every file below folder with its bytes, by its path relative to folder.
std::map<std::string, std::string> FolderContents(const fs::path& folder) {
  std::map<std::string, std::string> contents;
  for (const std::string& name : kvqtest::FilesUnder(folder))
    if (fs::is_regular_file(folder / name)) contents[name] = kvqtest::ReadBytes(folder / name);
  return contents;
}

// The names in the project folder that are left over from a run (temporary files and folders).
std::vector<std::string> LeftoversIn(const fs::path& project) {
  std::vector<std::string> leftovers;
  for (const std::string& name : kvqtest::FilesUnder(project))
    if (name.find(".tmp") != std::string::npos) leftovers.push_back(name);
  return leftovers;
}

// The export writes the same files each time from the same model, so whatever moment a kill takes
// it at, the folder must hold exactly what the first export wrote.
TEST(ExportSetRun, AnExportKilledAtAnyMomentLeavesTheLastExportWhole) {
  kvqtest::TempFolder sandbox;
  const fs::path project = sandbox / "frame-shear-wall";
  fs::create_directories(project);
  kvqtest::CopyExample("frame-shear-wall", project);
  const fs::path folder = project / "PERFORM-3D文件";

  std::string output;
  const auto start = std::chrono::steady_clock::now();
  ASSERT_EQ(kvqtest::RunCorehost({project.string(), "perform3d"}, output), 0) << output;
  const auto duration =
      std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start);
  const std::map<std::string, std::string> written = FolderContents(folder);
  ASSERT_GT(written.size(), 10u);

  // Most of a run is its transfer generation; the files are written in its last part.
  for (double share : {0.5, 0.75, 0.85, 0.9, 0.95, 0.98}) {
    kvqtest::KillCorehostAfter({project.string(), "perform3d"},
                               std::chrono::microseconds(static_cast<long long>(duration.count() * share)));
    EXPECT_EQ(FolderContents(folder), written) << "killed at " << share << " of a run";
  }
  // The next export clears what the killed ones left, and writes the same set.
  ASSERT_EQ(kvqtest::RunCorehost({project.string(), "perform3d"}, output), 0) << output;
  EXPECT_EQ(FolderContents(folder), written);
  EXPECT_EQ(LeftoversIn(project), std::vector<std::string>{});
}

TEST(ExportSetRun, AnExportOnAFullDiskLeavesTheLastExportWhole) {
  kvqtest::FullDisk disk(32 * 1024 * 1024);
  KVQ_SKIP_WITHOUT(disk);
  const fs::path project = disk / "frame-shear-wall";
  fs::create_directories(project);
  kvqtest::CopyExample("frame-shear-wall", project);
  std::map<std::string, std::map<std::string, std::string>> written;
  std::string output;
  for (const ExportFolderCase& c : kFolderExports) {
    ASSERT_EQ(kvqtest::RunCorehost({project.string(), c.command}, output), 0) << c.command << output;
    written[c.command] = FolderContents(project / c.folder);
  }
  // Room for the transfer run's small files, not for an export's.
  disk.Fill(8 * 1024);
  for (const ExportFolderCase& c : kFolderExports) {
    SCOPED_TRACE(c.command);
    EXPECT_EQ(kvqtest::RunCorehost({project.string(), c.command}, output), 8) << output;
    EXPECT_EQ(FolderContents(project / c.folder), written[c.command]);
    EXPECT_EQ(LeftoversIn(project), std::vector<std::string>{});
  }
}

// gendata's check report and stamp describe the generation's files; an export's transfer run writes
// its findings into a report of its own, and gen_check still answers with the generation's report.
TEST(ExportSetRun, AnExportLeavesTheGenerationsCheckReportAndStamp) {
  kvqtest::TempFolder sandbox;
  const fs::path project = sandbox / "frame-shear-wall";
  fs::create_directories(project);
  kvqtest::CopyExample("frame-shear-wall", project);
  std::string output;
  kvqtest::RunCorehost({project.string(), "gendata"}, output);
  const std::string report = kvqtest::ReadBytes(project / "设计结果" / "check.out");
  const std::string stamp = kvqtest::ReadBytes(project / "outputs.stamp");
  ASSERT_FALSE(report.empty());
  ASSERT_NE(stamp.find("fea.dat"), std::string::npos) << stamp;

  for (const ExportFolderCase& c : kFolderExports) {
    SCOPED_TRACE(c.command);
    EXPECT_EQ(kvqtest::RunCorehost({project.string(), c.command}, output), 0) << output;
    EXPECT_EQ(kvqtest::ReadBytes(project / "设计结果" / "check.out"), report);
    EXPECT_EQ(kvqtest::ReadBytes(project / "outputs.stamp"), stamp);
    EXPECT_TRUE(fs::is_regular_file(project / "设计结果" / "export-check.out"));
  }
  EXPECT_EQ(kvqtest::RunCorehost({project.string(), "gen_check"}, output), 0) << output;
}

}  // namespace
