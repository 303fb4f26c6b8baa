// The sap2000 command in the host program on the frame and shear-wall example: one conversion per
// model type from one opening of the dialog, each file in its place and passing the checker.
#include "Corehost.h"
#include "S2kTestFile.h"

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

TEST(SapCommandRun, EachModelTypeWritesAFileTheCheckerPasses) {
  kvqtest::TempFolder project;
  kvqtest::CopyExample("frame-shear-wall", project.path());
  const fs::path script = project / "answers.txt";
  kvqtest::WriteBytes(script,
                      "dialog 1044 select:1089=0 button:1\ndialog 1044 select:1089=1 button:1\n"
                      "dialog 1044 select:1089=2 button:1\ndialog 1044 cancel\n");
  std::string output;
  ASSERT_EQ(kvqtest::RunCorehost({"--script", script.string(), project.path().string(), "sap2000"}, output), 0)
      << output;
  std::size_t successes = 0;
  for (std::size_t at = output.find("[message] 生成SAP2000数据成功"); at != std::string::npos;
       at = output.find("[message] 生成SAP2000数据成功", at + 1))
    ++successes;
  EXPECT_EQ(successes, 3u) << output;
  for (const char* suffix : {"-JB", "-ZJ", "-QG"}) {
    const fs::path file = project / "SAP2000文件" / (std::string("frame-shear-wall") + suffix + ".s2k");
    ASSERT_TRUE(fs::exists(file)) << file;
    const kvqtest::CommandRun run = kvqtest::RunS2kChecker(file);
    EXPECT_EQ(run.status, 0) << suffix << "\n" << run.output;
    // The members and their loads are in the file.
    EXPECT_NE(run.output.find("total DEAD "), std::string::npos) << run.output;
    const std::string text = kvqtest::ReadBytes(file);
    EXPECT_NE(text.find("TABLE:  \"CONNECTIVITY - FRAME\"\r\n   Frame="), std::string::npos) << suffix;
    EXPECT_NE(text.find("TABLE:  \"CONNECTIVITY - AREA\"\r\n   Area="), std::string::npos) << suffix;
  }
}

}  // namespace
