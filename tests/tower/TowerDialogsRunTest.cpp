// The floor materials and tower parameters dialogs in the host program on an example project,
// answered by a script: both commands run to the end with the engineer's answers.
#include "Corehost.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

namespace tower_dialogs_run {

TEST(TowerDialogsRun, TheDialogsTakeTheScriptsAnswersInTheHostProgram) {
  kvqtest::TempFolder project;
  kvqtest::CopyExample("frame-shear-wall", project.path());
  const std::filesystem::path script = project / "answers.txt";
  kvqtest::WriteBytes(script,
                      "dialog 1029 select:1206=1 cell:1109:2:1=45 cell:1207:2:1=特一级 ok\n"
                      "dialog 1010 cell:1021:31:1=abc ok\n"
                      "dialog 1010 button:1036\n"
                      "dialog 1010 cell:1021:31:1=1.5 ok\n");
  std::string output;
  const int status =
      kvqtest::RunCorehost({"--script", script.string(), project.path().string(), "TOWER_MATDLG", "TOWER_PARA"}, output);
  ASSERT_EQ(status, 0) << output;
  EXPECT_NE(output.find("[dialog 1029] OK"), std::string::npos) << output;
  // The first answer to the parameters is refused with a message, the last one taken.
  EXPECT_NE(output.find("“abc”不是数字"), std::string::npos) << output;
  EXPECT_NE(output.find("[dialog 1010] OK"), std::string::npos) << output;
  EXPECT_EQ(output.find("[dialog 1010] Cancel"), std::string::npos) << output;
}

}  // namespace tower_dialogs_run
