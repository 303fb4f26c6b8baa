// The files of a generation run are put in place as one set: a run killed at any moment leaves
// the set before it or its own, whole, and the next run leaves no temporary file behind; gen_check
// says when the files in place are not those of the last run or of the model.
#include "Corehost.h"
#include "TempFolder.h"

#include "services/OutputSet.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <regex>
#include <thread>

namespace fs = std::filesystem;

namespace {

constexpr const char* kSetExample = "frame-shear-wall";
const char* const kSetFiles[] = {"fea.dat", "frame-shear-wall.pmd", "frame-shear-wall.2ds"};

std::vector<std::string> SetBytes(const fs::path& project) {
  std::vector<std::string> bytes;
  for (const char* file : kSetFiles) bytes.push_back(kvqtest::ReadBytes(project / file));
  return bytes;
}

// The example's model with its columns made 650 mm square (another output set).
std::string WiderColumns(const std::string& document) {
  return std::regex_replace(document, std::regex(R"("b": 600, "h": 600)"), R"("b": 650, "h": 650)");
}

std::vector<std::string> TemporariesIn(const fs::path& project) {
  std::vector<std::string> found;
  for (const auto& entry : fs::recursive_directory_iterator(project))
    if (std::regex_search(entry.path().filename().string(), std::regex(R"(\.tmp[0-9]+$)")))
      found.push_back(entry.path().string());
  return found;
}

// Starts `corehost project gendata` with its output thrown away.
pid_t StartGendata(const fs::path& project) {
  const std::string program = kvqtest::CorehostProgram().string(), folder = project.string();
  char* argv[] = {const_cast<char*>(program.c_str()), const_cast<char*>(folder.c_str()),
                  const_cast<char*>("gendata"), nullptr};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  pid_t pid = -1;
  const int started = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  return started == 0 ? pid : -1;
}

class OutputSetRunTest : public ::testing::Test {
 protected:
  void SetUp() override {
    kvqtest::CopyExample(kSetExample, project_.path());
    document_ = project_ / (std::string(kSetExample) + ".building.json");
    narrow_ = kvqtest::ReadBytes(document_);
  }
  int Run(const std::string& command) { return kvqtest::RunCorehost({project_.path().string(), command}, output_); }

  kvqtest::TempFolder project_;
  fs::path document_;
  std::string narrow_;
  std::string output_;
};

TEST_F(OutputSetRunTest, ARunKilledAtAnyMomentLeavesTheOldOrTheNewSetWhole) {
  // The two sets: the example's, and that of the model with wider columns (made in a copy).
  kvqtest::TempFolder wideProject;
  kvqtest::WriteBytes(wideProject / document_.filename().string(), WiderColumns(narrow_));
  const auto start = std::chrono::steady_clock::now();
  ASSERT_EQ(kvqtest::RunCorehost({wideProject.path().string(), "gendata"}, output_), 0) << output_;
  const auto runTime = std::chrono::steady_clock::now() - start;
  const std::vector<std::string> wide = SetBytes(wideProject.path());
  ASSERT_EQ(Run("gendata"), 0) << output_;
  const std::vector<std::string> narrow = SetBytes(project_.path());
  ASSERT_NE(narrow, wide);

  std::random_device seed;
  const unsigned int seedValue = seed();
  std::mt19937 random(seedValue);
  std::uniform_int_distribution<long long> moment(0, std::chrono::duration_cast<std::chrono::microseconds>(runTime).count());
  bool wideInPlace = false;
  for (int kill = 0; kill < 20; ++kill) {
    // Each run makes the set that is not in place, so that a mixed set would show.
    kvqtest::WriteBytes(document_, wideInPlace ? narrow_ : WiderColumns(narrow_));
    const pid_t pid = StartGendata(project_.path());
    ASSERT_GT(pid, 0);
    const long long delay = moment(random);
    std::this_thread::sleep_for(std::chrono::microseconds(delay));
    ::kill(pid, SIGKILL);
    int status = 0;
    ::waitpid(pid, &status, 0);

    const kvq::services::OutputSetState state = kvq::services::CheckOutputSet(project_.path());
    const std::vector<std::string> inPlace = SetBytes(project_.path());
    ASSERT_TRUE(inPlace == narrow || inPlace == wide)
        << "a mixed set after a kill " << delay << " us into the run (seed " << seedValue << ")";
    EXPECT_TRUE(state.missing.empty()) << state.missing.front() << " (seed " << seedValue << ")";
    wideInPlace = inPlace == wide;
  }

  kvqtest::WriteBytes(document_, narrow_);
  ASSERT_EQ(Run("gendata"), 0) << output_;
  EXPECT_EQ(SetBytes(project_.path()), narrow);
  EXPECT_EQ(TemporariesIn(project_.path()), std::vector<std::string>());
  const kvq::services::OutputSetState state = kvq::services::CheckOutputSet(project_.path());
  EXPECT_TRUE(state.stamped && state.lastRunFinished && !state.inputChanged && state.missing.empty());
}

TEST_F(OutputSetRunTest, GenCheckSaysWhenTheFilesInPlaceAreNotTheLastRunsOrTheModels) {
  ASSERT_EQ(Run("gendata"), 0) << output_;
  ASSERT_EQ(Run("gen_check"), 0) << output_;
  EXPECT_NE(output_.find("check.out"), std::string::npos) << output_;  // the report is shown

  // The model changes: the report in place is not this model's.
  kvqtest::WriteBytes(document_, WiderColumns(narrow_));
  EXPECT_EQ(Run("gen_check"), 6) << "no report to show is a failure";
  EXPECT_NE(output_.find("没有可查看的本模型的数检结果"), std::string::npos) << output_;
  EXPECT_EQ(output_.find("[shell open]"), std::string::npos) << output_;

  // A file of the set changed since its run.
  kvqtest::WriteBytes(document_, narrow_);
  ASSERT_EQ(Run("gendata"), 0) << output_;
  kvqtest::WriteBytes(project_ / "fea.dat", "changed");
  EXPECT_EQ(Run("gen_check"), 6);
  EXPECT_NE(output_.find("fea.dat 缺失或已改变"), std::string::npos) << output_;

  // A run that started and was killed before its files were in place.
  const pid_t pid = StartGendata(project_.path());
  ASSERT_GT(pid, 0);
  for (int wait = 0; wait < 2000; ++wait) {
    kvq::services::OutputStamp stamp;
    if (kvq::services::ReadOutputStamp(project_.path(), stamp) && stamp.started != stamp.set) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ::kill(pid, SIGKILL);
  int status = 0;
  ::waitpid(pid, &status, 0);
  if (kvq::services::CheckOutputSet(project_.path()).lastRunFinished) GTEST_SKIP() << "the run finished first";
  Run("gen_check");
  EXPECT_NE(output_.find("上次生成数据未完成"), std::string::npos) << output_;
}

TEST_F(OutputSetRunTest, ACopiedProjectStillAnswersForItsResults) {
  ASSERT_EQ(Run("gendata"), 0) << output_;
  // cp -r gives every file a new modification time, the model document included; a model saved
  // again with the same bytes is the same model.
  kvqtest::TempFolder copy;
  const fs::path copied = copy / "copied";
  ASSERT_EQ(std::system(("cp -r '" + project_.path().string() + "' '" + copied.string() + "'").c_str()), 0);
  fs::last_write_time(copied / document_.filename(), fs::file_time_type::clock::now() + std::chrono::hours(1));
  ASSERT_EQ(kvqtest::RunCorehost({copied.string(), "gen_check"}, output_), 0) << output_;
  EXPECT_EQ(output_.find("没有可查看的"), std::string::npos) << output_;
  EXPECT_NE(output_.find("check.out"), std::string::npos) << output_;

  // One changed byte of the model is another model.
  std::string changed = kvqtest::ReadBytes(copied / document_.filename());
  changed[changed.find("600")] = '7';
  kvqtest::WriteBytes(copied / document_.filename(), changed);
  EXPECT_EQ(kvqtest::RunCorehost({copied.string(), "gen_check"}, output_), 6) << output_;
  EXPECT_NE(output_.find("没有可查看的本模型的数检结果"), std::string::npos) << output_;
}

}  // namespace
