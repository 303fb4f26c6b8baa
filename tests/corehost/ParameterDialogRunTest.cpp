// The analysis-parameter dialog on the host program: a value changed with OK is saved with the
// project, so that a later run of the host program generates with it; a dialog left unchanged or
// cancelled writes nothing.
#include "Corehost.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

namespace {

class ParameterDialogRunTest : public ::testing::Test {
 protected:
  void SetUp() override { kvqtest::CopyExample("frame-2storey", project_.path()); }

  int RunWithAnswers(const std::string& answers, const std::vector<std::string>& commands) {
    kvqtest::WriteBytes(script_, answers);
    std::vector<std::string> arguments{"--script", script_.string(), project_.path().string()};
    arguments.insert(arguments.end(), commands.begin(), commands.end());
    return kvqtest::RunCorehost(arguments, output_);
  }

  // The saved parameter file's bytes ("" when there is none).
  std::string SavedParameters() const {
    return std::filesystem::exists(parameterFile_) ? kvqtest::ReadBytes(parameterFile_) : std::string();
  }

  kvqtest::TempFolder project_;
  kvqtest::TempFolder scripts_;
  std::filesystem::path script_ = scripts_ / "answers.txt";
  std::filesystem::path parameterFile_ = project_ / "frame-2storey.parameters.json";
  std::string output_;
};

TEST_F(ParameterDialogRunTest, AChangedValueReachesTheNextRunsGeneration) {
  ASSERT_EQ(RunWithAnswers("", {"gendata"}), 0) << output_;
  const std::string before = kvqtest::ReadBytes(project_ / "fea.dat");
  const std::string savedBefore = SavedParameters();

  // Unchanged or cancelled: nothing is written.
  ASSERT_EQ(RunWithAnswers("dialog 30001 text:801=25 ok\n", {"paradlg"}), 0) << output_;
  ASSERT_EQ(RunWithAnswers("dialog 30001 text:801=50 cancel\n", {"paradlg"}), 0) << output_;
  EXPECT_EQ(SavedParameters(), savedBefore);

  // The unit weight doubled in one run is the next run's.
  ASSERT_EQ(RunWithAnswers("dialog 30001 text:801=50 ok\n", {"paradlg"}), 0) << output_;
  EXPECT_NE(SavedParameters(), savedBefore);
  ASSERT_EQ(RunWithAnswers("", {"gendata"}), 0) << output_;
  EXPECT_NE(kvqtest::ReadBytes(project_ / "fea.dat"), before) << "the generation did not see the saved unit weight";
}

}  // namespace
