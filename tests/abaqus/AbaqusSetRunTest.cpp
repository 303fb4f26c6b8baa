// The abaqus command in the host program writes its job as one set: an export killed at any
// moment, or one that finds the disk full, leaves the last job folder byte for byte as it was and
// no staging folder behind once an export has finished; the decks name the job folder itself.
#include "Corehost.h"
#include "FullDisk.h"
#include "TempFolder.h"
#include "building/RcDesignLibrary.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The linear job of three modes: the answers of the parameter dialog and of the ABAQUS dialog,
// whose window is closed after the one conversion.
constexpr char kLinearJobAnswers[] =
    "dialog 30001 text:308=3 ok\ndialog 1027 check:1033=1 check:1031=1 ok\ndialog 1027 cancel\n";

// A copy of the two-storey frame with the design results the export reads (the design library's
// go-ahead for the bars, the mass summary of the material cards) and the answers of a linear job.
fs::path PrepareProject(const fs::path& parent) {
  const fs::path project = parent / "frame-2storey";
  fs::create_directories(project);
  kvqtest::CopyExample("frame-2storey", project);
  std::ofstream(kvqhost::RcDesignFile(project), std::ios::binary)
      << R"({"format": "kvq-rcdesign", "version": 1, "beamData": 1})";
  fs::create_directories(project / "设计结果");
  kvqtest::WriteBytes(project / "设计结果" / "wmass.out", "Total mass\r\n");
  kvqtest::WriteBytes(parent / "answers.txt", kLinearJobAnswers);
  return project;
}

std::vector<std::string> LinearJob(const fs::path& project) {
  return {"--script", (project.parent_path() / "answers.txt").string(), project.string(), "paradlg", "abaqus"};
}

// Every file below the folder with its bytes, by its path relative to it.
std::map<std::string, std::string> FolderContents(const fs::path& folder) {
  std::map<std::string, std::string> contents;
  for (const std::string& name : kvqtest::FilesUnder(folder))
    if (fs::is_regular_file(folder / name)) contents[name] = kvqtest::ReadBytes(folder / name);
  return contents;
}

// The folder's files with the clock lines of log.txt taken out: two whole exports of one model
// differ only there.
std::map<std::string, std::string> JobWithoutClock(const fs::path& folder) {
  std::map<std::string, std::string> contents = FolderContents(folder);
  std::string& log = contents["log.txt"];
  std::string kept;
  for (std::size_t at = 0; at < log.size();) {
    const std::size_t end = std::min(log.find('\n', at), log.size() - 1) + 1;
    const std::string line = log.substr(at, end - at);
    if (line.find("Transform Time") == std::string::npos) kept += line;
    at = end;
  }
  log = kept;
  return contents;
}

// The names below the folder that a staging folder left.
std::vector<std::string> StagingLeftIn(const fs::path& folder) {
  std::vector<std::string> left;
  for (const std::string& name : kvqtest::FilesUnder(folder))
    if (name.find(".tmp") != std::string::npos) left.push_back(name);
  return left;
}

TEST(AbaqusSetRun, AnExportKilledAtAnyMomentLeavesTheLastJobWhole) {
  kvqtest::TempFolder sandbox;
  const fs::path project = PrepareProject(sandbox.path());
  const fs::path exports = project / "AbaqusInpFiles";
  const fs::path job = exports / "Linear Elastic";

  std::string output;
  const auto start = std::chrono::steady_clock::now();
  ASSERT_EQ(kvqtest::RunCorehost(LinearJob(project), output), 0) << output;
  const auto duration =
      std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start);
  const std::map<std::string, std::string> written = JobWithoutClock(job);
  ASSERT_GT(written.size(), 8u);
  ASSERT_NE(kvqtest::ReadBytes(job / "log.txt").find("Total Transform Time"), std::string::npos);
  // The master deck names itself where it lies; no file of the job names a staging folder.
  const std::string master = written.at("frame-2storey.inp");
  EXPECT_NE(master.find("**File " + (job / "frame-2storey.inp").string() + " saved"), std::string::npos) << master;
  for (const auto& [name, bytes] : written) EXPECT_EQ(bytes.find(".tmp"), std::string::npos) << name;

  // Most of a run is its transfer generation; the job is written in its last part. A run that
  // got through before the kill put a whole job of its own in place, with its own clock lines.
  for (double share : {0.5, 0.75, 0.85, 0.9, 0.95, 0.98}) {
    kvqtest::KillCorehostAfter(LinearJob(project),
                               std::chrono::microseconds(static_cast<long long>(duration.count() * share)));
    EXPECT_EQ(JobWithoutClock(job), written) << "killed at " << share << " of a run";
    EXPECT_NE(kvqtest::ReadBytes(job / "log.txt").find("Total Transform Time"), std::string::npos);
  }
  // The next export clears what the killed ones left and puts its own job in place.
  ASSERT_EQ(kvqtest::RunCorehost(LinearJob(project), output), 0) << output;
  EXPECT_EQ(JobWithoutClock(job), written);
  EXPECT_EQ(StagingLeftIn(exports), std::vector<std::string>{});
}

TEST(AbaqusSetRun, AnExportOnAFullDiskFailsAndLeavesTheLastJobWhole) {
  kvqtest::FullDisk disk(32 * 1024 * 1024);
  KVQ_SKIP_WITHOUT(disk);
  const fs::path project = PrepareProject(disk.path());
  const fs::path exports = project / "AbaqusInpFiles";
  std::string output;
  ASSERT_EQ(kvqtest::RunCorehost(LinearJob(project), output), 0) << output;
  const std::map<std::string, std::string> written = FolderContents(exports);
  ASSERT_FALSE(written.empty());

  // Room for the transfer run's small files, not for the job's.
  disk.Fill(8 * 1024);
  EXPECT_NE(kvqtest::RunCorehost(LinearJob(project), output), 0) << output;
  EXPECT_EQ(output.find("生成ABAQUS数据完毕"), std::string::npos) << output;
  EXPECT_EQ(FolderContents(exports), written);
  EXPECT_EQ(StagingLeftIn(exports), std::vector<std::string>{});
}

}  // namespace
