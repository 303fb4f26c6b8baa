// The midas command in the host program on an example project: the dialog answered by the script,
// the file in its folder, its bytes and its header, and what the engineer is shown.
#include "Corehost.h"
#include "MgtCheck.h"
#include "MgtReader.h"
#include "TempFolder.h"
#include "win/CodePage.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <filesystem>

namespace {

namespace fs = std::filesystem;

int Occurrences(const std::string& text, const std::string& part) {
  int count = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++count;
  return count;
}

TEST(MidasCommandRun, TheCommandWritesTheProjectsFileAsTheDialogIsAnswered) {
  kvqtest::TempFolder project;
  kvqtest::CopyExample("frame-2storey", project.path());
  const fs::path script = project / "answers.txt";
  kvqtest::WriteBytes(script, "param GEN1 rest\ndialog 1028 ok\ndialog 1028 cancel\n");
  std::string output;
  const int status = kvqtest::RunCorehost({"--script", script.string(), project.path().string(), "midas"}, output);
  ASSERT_EQ(status, 0) << output;
  EXPECT_EQ(Occurrences(output, "[message] 生成GEN数据完毕!"), 1) << output;
  EXPECT_EQ(Occurrences(output, "[script] amend GEN1\n"), 1) << output;
  EXPECT_NE(output.find("[dialog 1028] Cancel"), std::string::npos) << output;

  std::vector<std::string> files;
  for (const auto& entry : fs::directory_iterator(project / "GEN文件")) files.push_back(entry.path().filename().string());
  std::sort(files.begin(), files.end());
  ASSERT_EQ(files, (std::vector<std::string>{"frame-2storey.mgt", "未导出荷载.txt"}));
  const std::string bytes = kvqtest::ReadBytes(project / "GEN文件" / "frame-2storey.mgt");
  EXPECT_TRUE(kvq::CodePageToWideString(bytes, 936).has_value());
  const std::string header = kvqtest::ReadBytes(kvqtest::FixtureFile("midas/header-730.mgt"));
  EXPECT_EQ(bytes.substr(0, header.size()), header);
  // The host's floors reach the stories: storeys of 3.6 m from a base at 0.0 m, which is no story.
  const std::string tail = ", NO , 0, 0, 0, 0, 0, 0, 0, 0, 1, 1\r\n";
  EXPECT_NE(bytes.find("\r\n*STORY    ; Story\r\n   LEVEL1    , 3.600" + tail + "   LEVEL2    , 7.200" + tail),
            std::string::npos);
  EXPECT_EQ(Occurrences(bytes, ", 7.200\r\n"), 19);  // the second floor's 15 nodes and 4 mesh-only points of its slabs
  for (const kvqtest::mgt::MgtFinding& finding : kvqtest::mgt::AllMgtFindings(kvqtest::mgt::ReadMgt(bytes)))
    ADD_FAILURE() << kvqtest::mgt::DescribeFinding(finding);

  // Closed at once, the dialog writes nothing.
  fs::remove_all(project / "GEN文件");
  kvqtest::WriteBytes(script, "dialog 1028 cancel\n");
  ASSERT_EQ(kvqtest::RunCorehost({"--script", script.string(), project.path().string(), "midas"}, output), 0)
      << output;
  EXPECT_EQ(output.find("生成GEN数据完毕"), std::string::npos) << output;
  EXPECT_FALSE(fs::exists(project / "GEN文件" / "frame-2storey.mgt"));
}

// Both examples through the command: the checker finds nothing, and no end release names an
// element the file does not write (frame-2storey's were written for element 0).
TEST(MidasCommandRun, BothExamplesFilesPassTheChecker) {
  for (const char* example : {"frame-2storey", "frame-shear-wall"}) {
    SCOPED_TRACE(example);
    kvqtest::TempFolder project;
    kvqtest::CopyExample(example, project.path());
    const fs::path script = project / "answers.txt";
    kvqtest::WriteBytes(script, "param GEN1 rest\ndialog 1028 ok\ndialog 1028 cancel\n");
    std::string output;
    ASSERT_EQ(kvqtest::RunCorehost({"--script", script.string(), project.path().string(), "midas"}, output), 0)
        << output;
    const std::string bytes = kvqtest::ReadBytes(project / "GEN文件" / (std::string(example) + ".mgt"));
    // frame-shear-wall's damper from base node 5 to the ground has no one-node link in the file: the
    // node stays a fixed support, and the engineer is told.
    const bool damper = std::string(example) == "frame-shear-wall";
    EXPECT_EQ(output.find("接地的连接单元(类型2)未写入MIDAS文件，该节点按固定支座导出") != std::string::npos, damper)
        << output;
    const std::size_t releases = bytes.find("*FRAME-RLS");
    if (releases != std::string::npos) {
      EXPECT_EQ(bytes.substr(releases, bytes.find("\r\n*", releases + 1) - releases).find("\r\n    0,"),
                std::string::npos);
    }
    for (const kvqtest::mgt::MgtFinding& finding : kvqtest::mgt::AllMgtFindings(kvqtest::mgt::ReadMgt(bytes)))
      ADD_FAILURE() << kvqtest::mgt::DescribeFinding(finding);
  }
}

}  // namespace
