// Tower edits made in one run of the host program are in the project for the next: each command
// runs in a corehost run on the two-storey example, and the project's saved tower data is read
// back afterwards, as a second session opens it. A hand-made construction order survives the next
// generation.
#include "Corehost.h"
#include "TempFolder.h"
#include "building/HostModel.h"
#include "services/NaturalFloors.h"
#include "tower/BuildOrderRules.h"
#include "tower/Tower.h"
#include "tower/UserEditMarks.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using StructureTowerInfo::CPTowPre;

namespace tower_edits_saved {

// The example in a folder of its own, the test's current directory while it lasts.
class TowerEditsSaved : public ::testing::Test {
 protected:
  TowerEditsSaved() : project_(true) { kvqtest::CopyExample("frame-2storey", project_.path()); }

  // Runs the commands in the host program with the script's answers; its output.
  std::string Run(const std::vector<std::string>& commands, const std::string& script = "") {
    std::vector<std::string> arguments;
    if (!script.empty()) {
      kvqtest::WriteBytes(project_ / "answers.txt", script);
      arguments = {"--script", (project_ / "answers.txt").string()};
    }
    arguments.push_back(project_.path().string());
    arguments.insert(arguments.end(), commands.begin(), commands.end());
    std::string output;
    EXPECT_EQ(kvqtest::RunCorehost(arguments, output), 0) << output;
    return output;
  }

  // Opens the project as a later session does and reads its saved tower data.
  CPTowPre SavedTowerData() {
    std::string error;
    EXPECT_TRUE(kvqhost::OpenBuildingModel(project_.path(), error)) << error;
    CPTowPre data;
    EXPECT_EQ(data.LoadTowerData(), 1);
    return data;
  }

  kvqtest::TempFolder project_;
};

TEST_F(TowerEditsSaved, AFloorMaterialIsInTheProjectAfterTheRun) {
  Run({"TOWER_MATDLG"}, "dialog 1029 cell:1109:2:1=45 ok\n");
  const CPTowPre data = SavedTowerData();
  ASSERT_NE(data.FindSTow(1, 1), nullptr);
  EXPECT_EQ(data.FindSTow(1, 1)->fColumnC, 45.0f);
  ASSERT_NE(data.FindSTow(2, 1), nullptr);
  EXPECT_NE(data.FindSTow(2, 1)->fColumnC, 45.0f);
}

TEST_F(TowerEditsSaved, ClearedTowersStayCleared) {
  Run({"TOWER_AUTO"});
  ASSERT_FALSE(SavedTowerData().m_vFlrTow.empty());
  Run({"TOWER_CLEAR"}, "messagebox yes\n");
  EXPECT_TRUE(SavedTowerData().m_vFlrTow.empty());
}

TEST_F(TowerEditsSaved, AnAddedAreaMarksTheOutlineAsTheEngineers) {
  Run({"TOWER_ADDAREA"}, "floor 1\npolygon 5000 -1000 9000 -1000 9000 7000 5000 7000\n");
  const CPTowPre data = SavedTowerData();
  const auto mark = data.m_mapUserSet.find({kvq::services::NaturalFloorId(1), 1});
  ASSERT_NE(mark, data.m_mapUserSet.end());
  EXPECT_EQ(mark->second & kvq::tower::kMarkOutline, kvq::tower::kMarkOutline);
}

TEST_F(TowerEditsSaved, EnvelopeMembersAreInTheProjectAfterTheRun) {
  Run({"TOWER_ENVFLR"}, "dialog 1007 tick:1010=2层 ok\n");
  const CPTowPre data = SavedTowerData();
  ASSERT_FALSE(data.m_setEnvGJ.empty());
  const int floorId = kvq::services::NaturalFloorId(2);
  for (const auto& [floor, member] : data.m_setEnvGJ) EXPECT_EQ(floor, floorId) << member;
}

TEST_F(TowerEditsSaved, AHandMadeOrderSurvivesTheNextGeneration) {
  Run({"TOWER_SETSGCXLIST"}, "dialog 1012 cell:1021:2:1=5 ok\n");
  Run({"gendata"});
  std::string error;
  ASSERT_TRUE(kvqhost::OpenBuildingModel(project_.path(), error)) << error;
  EXPECT_EQ(kvq::tower::FloorStepsTable(2), (std::vector<int>{2, 1, 5}));
}

}  // namespace tower_edits_saved
