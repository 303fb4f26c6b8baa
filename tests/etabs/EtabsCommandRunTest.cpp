// The etabs command in the host program on an example project: the dialog answered by the script,
// the file of the model type chosen, its stories, and what the engineer is shown.
#include "Corehost.h"
#include "E2kCheck.h"
#include "FloorPlanFixture.h"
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

// Both examples through the command, the default model: the checker finds nothing, and no line or
// link names a point the file does not define (frame-shear-wall's coupling links to wall nodes that
// no other object uses were written to point "0").
TEST(EtabsCommandRun, BothExamplesFilesPassTheChecker) {
  for (const char* example : {"frame-2storey", "frame-shear-wall"}) {
    SCOPED_TRACE(example);
    kvqtest::TempFolder project;
    kvqtest::CopyExample(example, project.path());
    const fs::path script = project / "answers.txt";
    kvqtest::WriteBytes(script, "dialog 1011 check:1090=1 hover:1145 ok\ndialog 1011 cancel\n");
    std::string output;
    ASSERT_EQ(kvqtest::RunCorehost({"--script", script.string(), project.path().string(), "etabs"}, output), 0)
        << output;
    const std::string bytes = kvqtest::ReadBytes(project / "Etabs文件" / "强制刚性楼板模型.e2k");
    for (std::size_t at = bytes.find("\r\nLINE "); at != std::string::npos; at = bytes.find("\r\nLINE ", at + 2)) {
      const std::string line = bytes.substr(at + 2, bytes.find("\r\n", at + 2) - at - 2);
      EXPECT_EQ(line.find("\"0\""), std::string::npos) << line;
    }
    for (const kvqtest::e2k::E2kFinding& finding : kvqtest::e2k::AllE2kFindings(kvqtest::e2k::ReadE2k(bytes)))
      ADD_FAILURE() << kvqtest::e2k::DescribeFinding(finding);
  }
}

// Two towers of four storeys on a podium of two (5 x 2 bays of 6 m, the towers 2 x 2 bays at its
// ends), as ETABS 2013 with stories per tower: tower 2's list reaches down to the base, so its
// lowest columns stand on a story of its own list, and the checker finds nothing.
TEST(EtabsCommandRun, TwoTowersOnAPodiumAsEtabs2013PassTheChecker) {
  constexpr double kBay = 6000;
  towertest::PlanFloor podium;
  towertest::AddGridFrame(podium, 0, 0, 5, 2, kBay);
  towertest::PlanFloor towers;
  towertest::AddGridFrame(towers, 0, 0, 2, 2, kBay);
  towertest::AddGridFrame(towers, 3 * kBay, 0, 2, 2, kBay);
  nlohmann::json document = towertest::BuildingOf({podium, towers}, {1, 1, 2, 2, 2, 2});
  // Automatic tower areas, and the concrete unit weight (without it the run reports an error).
  document["parameters"] = {{"626", {{"int", 1}}}, {"801", {{"float", 25.0}}}};

  kvqtest::TempFolder project;
  kvqtest::WriteBytes(project / "two-towers.building.json", document.dump(1));
  const fs::path script = project / "answers.txt";
  kvqtest::WriteBytes(script, "dialog 1011 select:1228=1 check:1090=1 hover:1145 ok\ndialog 1011 cancel\n");
  std::string output;
  ASSERT_EQ(kvqtest::RunCorehost({"--script", script.string(), project.path().string(), "etabs"}, output), 0)
      << output;
  const std::string bytes = kvqtest::ReadBytes(project / "Etabs文件" / "强制刚性楼板模型.e2k");
  const kvqtest::e2k::E2kFile read = kvqtest::e2k::ReadE2k(bytes);
  EXPECT_NE(bytes.find("TOWER \"T2\""), std::string::npos);
  // Each tower: its six stories and the base.
  EXPECT_EQ(read.Lines("STORY").size(), 14u) << bytes.substr(0, 2000);
  for (const kvqtest::e2k::E2kFinding& finding : kvqtest::e2k::AllE2kFindings(read))
    ADD_FAILURE() << kvqtest::e2k::DescribeFinding(finding);
}

}  // namespace etabs_command_run
