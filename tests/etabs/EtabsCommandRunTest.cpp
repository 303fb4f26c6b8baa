// The etabs command in the host program on an example project: the dialog answered by the script,
// the file of the model type chosen, its stories, and what the engineer is shown.
#include "Corehost.h"
#include "E2kCheck.h"
#include "E2kReader.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace etabs_command_run {

namespace fs = std::filesystem;

TEST(EtabsCommandRun, TheCommandWritesTheChosenModelsFileAsTheDialogIsAnswered) {
  kvqtest::TempFolder project;
  kvqtest::CopyExample("frame-2storey", project.path());
  const fs::path script = project / "answers.txt";
  kvqtest::WriteBytes(script, "dialog 1011 check:1090=1 hover:1145 ok\ndialog 1011 cancel\n");
  std::string output;
  const int status = kvqtest::RunCorehost({"--script", script.string(), project.path().string(), "etabs"}, output);
  ASSERT_EQ(status, 0) << output;
  EXPECT_NE(output.find("[message] Etabs模型转换: 模型转换完毕,导入时间小于1分钟。"), std::string::npos) << output;
  EXPECT_NE(output.find("[dialog 1011] Cancel"), std::string::npos) << output;

  std::vector<std::string> files;
  for (const auto& entry : fs::directory_iterator(project / "Etabs文件")) files.push_back(entry.path().filename().string());
  ASSERT_EQ(files, std::vector<std::string>{"强制刚性楼板模型.e2k"});
  const std::string bytes = kvqtest::ReadBytes(project / "Etabs文件" / "强制刚性楼板模型.e2k");
  // Storeys of 3.6 m from a base at 0.0 m.
  EXPECT_NE(bytes.find("\r\n$ STORIES - IN SEQUENCE FROM TOP\r\n"
                       "STORY \"STORY2\"  HEIGHT 3600  MASTERSTORY \"Yes\"  \r\n"
                       "STORY \"STORY1\"  HEIGHT 3600  MASTERSTORY \"Yes\"  \r\n"
                       "STORY \"BASE\"  ELEV 0\r\n"),
            std::string::npos);
  EXPECT_NE(bytes.find("\r\n$ POINT COORDINATES\r\nPOINT \""), std::string::npos);
  for (const kvqtest::e2k::E2kFinding& finding : kvqtest::e2k::AllE2kFindings(kvqtest::e2k::ReadE2k(bytes)))
    ADD_FAILURE() << kvqtest::e2k::DescribeFinding(finding);
}

}  // namespace etabs_command_run
