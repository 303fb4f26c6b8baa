// gen_check only shows the last run's report: the session that runs it writes nothing into the
// project (not the floor-load transfer mark, not the parameters the module saves on entering), so
// that a check in a folder it may not write into succeeds.
#include "Corehost.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

namespace {

namespace fs = std::filesystem;

// Every file below folder with its modification time.
std::map<std::string, fs::file_time_type> FileTimes(const fs::path& folder) {
  std::map<std::string, fs::file_time_type> times;
  for (const auto& entry : fs::recursive_directory_iterator(folder))
    if (entry.is_regular_file()) times[fs::relative(entry.path(), folder).string()] = entry.last_write_time();
  return times;
}

TEST(CheckWritesNothingRunTest, ACheckOfTheLastRunLeavesEveryFileAsItWas) {
  kvqtest::TempFolder project;
  kvqtest::CopyExample("frame-2storey", project.path());
  std::string output;
  ASSERT_EQ(kvqtest::RunCorehost({project.path().string(), "gendata"}, output), 0) << output;
  const auto before = FileTimes(project.path());
  ASSERT_TRUE(before.count("drevo.sav") && before.count("frame-2storey.parameters.json"));
  fs::permissions(project.path(), fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                  fs::perm_options::remove);
  const int status = kvqtest::RunCorehost({project.path().string(), "gen_check"}, output);
  fs::permissions(project.path(), fs::perms::owner_write, fs::perm_options::add);
  EXPECT_EQ(status, 0) << output;
  EXPECT_EQ(FileTimes(project.path()), before) << output;
}

}  // namespace
