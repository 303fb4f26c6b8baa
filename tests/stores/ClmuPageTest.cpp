// The effective-length page: label texts and plan placements, and the commands that set picked
// columns' coefficients, open the greenhouse workbook and refuse wall-columns in 3D.
#include "PageFixture.h"

#include "coefficients/ClmuLabels.h"
#include "coefficients/ClmuPage.h"
#include "coefficients/Coefficients.h"
#include "core/HostScript.h"
#include "core/Utf8.h"
#include "host/DrawingDatabase.h"
#include "host/XData.h"
#include "services/ModuleInterface.h"
#include "services/NaturalFloors.h"
#include "specdef/SpecDef.h"
#include "win/CodePage.h"
#include "win/Shell.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

using namespace kvq::coefficients;
using namespace ColumnCalcLengthCoef;

namespace {

TEST(ClmuLabelTextTest, TextsFollowTheViewBitAndTheStoredValues) {
  const ColumnCoefficients c{1.5, 1.25, 2, 0.75};
  struct Case {
    int view;
    bool takesSet1;
    float aHw;
    const wchar_t* expected;
  };
  const Case cases[] = {
      {kClmuColumnsSet1, false, 0, L"1.50,1.25"},
      {kClmuColumnsSet0, false, 0, L"2.00,0.75"},
      {kClmuColumnsSet0, true, 0, L"1.50,1.25"},  // a concrete column of code family 0
      {kClmuAHw, true, 0, L""},                   // no ratio: no label at all
      {kClmuAHw, false, 0.456f, L"0.46"},
  };
  for (const Case& k : cases) EXPECT_EQ(ColumnLabelText(k.view, k.takesSet1, c, k.aHw), k.expected) << k.view;

  EXPECT_EQ(WallLabelText(0, 3.2f), L"3.20");
  EXPECT_EQ(WallLabelText(2.5f, 0), L"2.50");
  EXPECT_EQ(WallLabelText(2.5f, 3.2f), L"2.50,3.20");
  EXPECT_EQ(WallLabelText(0.0005f, 0.0009f), L"");
  EXPECT_EQ(PositiveValueText(0), L"");
  EXPECT_EQ(PositiveValueText(3), L"3.00");
}

// Brace labels: 300 mm kept free at each end (at most 0.4 of the line), the part moved 150 to the
// left of the line; a brace within 20 degrees of the vertical is labelled beside its higher end.
TEST(ClmuLabelTextTest, BraceAndColumnPlanPlaces) {
  struct Case {
    gePoint2d a, b;
    double ha, hb;
    double x, y, rotation;
    int alignment;
  };
  const Case cases[] = {
      // 500 long, 1000 rise: 300/500 = 0.6 is capped at 0.4, the part (200,0)-(300,0) moved to y 150.
      {{0, 0}, {500, 0}, 1000, 0, 250, 150, 0, 32},
      // 10 m long: f = 0.03, the part (300,0)-(9700,0); the second end is the higher one.
      {{0, 0}, {10000, 0}, 0, 3000, 5000, 150, 0, 34},
      // Running towards -x: its direction pi folds to 0, and its left is -y.
      {{10000, 0}, {0, 0}, 0, 3000, 5000, -150, 0, 34},
      // Both ends on one plan point: beside the higher end.
      {{100, 100}, {100, 100}, 0, 3000, 300, 300, 0, 16},
      // 500 long over 3000: 500 / 3041 is below sin 20 degrees.
      {{0, 0}, {500, 0}, 3000, 0, 200, 200, 0, 16},
  };
  for (const Case& k : cases) {
    const PlanLabelPlace place = BracePlanLabel(k.a, k.b, k.ha, k.hb);
    EXPECT_NEAR(place.at.x, k.x, 1e-6) << k.a.x << "," << k.b.x << " " << k.ha;
    EXPECT_NEAR(place.at.y, k.y, 1e-6) << k.a.x << "," << k.b.x << " " << k.ha;
    EXPECT_NEAR(place.rotation, k.rotation, 1e-6);
    EXPECT_EQ(place.alignment, k.alignment);
  }

  // Turned 90 degrees, offsets (100, 50), section 600: u = 100, v = 400 + 50; (-450, 100) from the joint.
  const PlanLabelPlace column = ColumnPlanLabel({1000, 2000}, 90, 100, 50, 600);
  EXPECT_NEAR(column.at.x, 550, 1e-4);
  EXPECT_NEAR(column.at.y, 2100, 1e-4);
  EXPECT_EQ(column.alignment, 17);
}

// One storey of 3000 mm; column 1201 has the host lists set 1 X 1.1 and set 1 Y 1.25, 1202 the
// program's lists.
nlohmann::json PageDocument() {
  nlohmann::json joints = {{{"id", 1011}, {"x", 0.0}, {"y", 0.0}}, {{"id", 1012}, {"x", 6000.0}, {"y", 0.0}}};
  return {{"format", "kvq-building-model"},
          {"version", 1},
          {"naturalFloors", {{{"std", 1}, {"height", 3000}, {"base", 0.0}}}},
          {"columnSections", {{{"type", 1}, {"material", 6}, {"b", 500}, {"h", 500}}}},
          {"standardFloors",
           {{{"hostId", 1},
             {"height", 3000},
             {"joints", joints},
             {"columns",
              {{{"id", 1201}, {"sect", 1}, {"joint", 1}, {"calcLengths", {{{3000, 0, 1.1}}, {{3000, 0, 1.25}}}}},
               {{"id", 1202}, {"sect", 1}, {"joint", 2}}}}}}}};
}

class ClmuPageTest : public storetest::PageFixture {
 protected:
  void SetUp() override { OpenPageProject(PageDocument()); }
};

TEST_F(ClmuPageTest, PickedColumnsTakeTheTypedCoefficientsAndLeavingSavesTheStore) {
  EnterClmuPage();
  const std::int32_t key = kvq::services::NaturalFloorKey(1);
  Answer(L"panel \"X向计算长度系数\"=1.5\npick " + Picked(11, 1201) + L"\n");
  OnCmdCLMU_CLCY();
  const CColMuStore& store = *GetColMuStore();
  const ColCalcLenLists& lists = store.colCalcLens.at(key).at(1201);
  ASSERT_EQ(lists[0].size(), 1u);
  EXPECT_DOUBLE_EQ(lists[0][0].coefficient, 1.5);
  ASSERT_EQ(lists[1].size(), 1u);
  EXPECT_DOUBLE_EQ(lists[1][0].coefficient, 1.25) << "Y at 0 takes the host's list";
  EXPECT_EQ(Texts(L"VORN_CLMU_CLUDEF"), std::vector<std::wstring>{L"1.50,1.25"});
  EXPECT_EQ(Texts(L"VORN_CLMU_CL"), std::vector<std::wstring>{L"1.00,1.00"});

  // Both rows at the program's default: the lists come from the host, no engineer's mark.
  Answer(L"pick " + Picked(11, 1202) + L"\n");
  OnCmdCLMU_CLNCY();
  EXPECT_FALSE(GetColMuStore()->userDefined.contains({key, 1202}));
  EXPECT_TRUE(GetColMuStore()->userDefined.contains({key, 1201}));
  EXPECT_EQ(ClmuViewMode(), kClmuColumnsSet0);

  OnQuitClmuModule();
  std::string buffer(1000, '\0');
  std::int32_t size = 0;
  CPreSectionFile(L"demo.pre").ReadSection(L"CLMU", buffer.data(), size, static_cast<std::int64_t>(buffer.size()));
  EXPECT_GT(size, 0) << "leaving writes the section";
  EXPECT_TRUE(GetColMuStore()->userDefined.empty()) << "leaving frees the store";
  EXPECT_EQ(ClmuViewMode(), kClmuColumnsSet0) << "the view bit survives";
  EXPECT_FALSE(CPModuleInterface::IsMode(kModeColumnMu));

  EnterClmuPage();
  EXPECT_TRUE(GetColMuStore()->userDefined.contains({key, 1201})) << "the next visit reads it back";
  OnCmdCLMU_RESET();
  EXPECT_TRUE(GetColMuStore()->userDefined.empty());
  OnQuitClmuModule();
  EnterClmuPage();
  EXPECT_TRUE(GetColMuStore()->userDefined.empty()) << "the reset was saved at once";
}

// Three 2000 mm walls in a row (ids 1501 to 1503): picking the middle one sets the height of its
// whole chain, the element that stands for a wall's second end as that wall's second height.
TEST_F(ClmuPageTest, AWallColumnHeightGoesToTheWholeChain) {
  nlohmann::json document = PageDocument();
  nlohmann::json& floor = document["standardFloors"][0];
  floor["columns"] = nlohmann::json::array();
  floor["joints"].push_back({{"id", 1013}, {"x", 4000.0}, {"y", 0.0}});
  floor["joints"].push_back({{"id", 1014}, {"x", 6000.0}, {"y", 0.0}});
  floor["joints"][1]["x"] = 2000.0;
  document["wallSections"] = {{{"id", 1}, {"type", 1}, {"thickness", 200}, {"material", 6}}};
  for (int k = 1; k <= 3; ++k) {
    floor["grids"].push_back({{"id", 1100 + k}, {"i", k}, {"j", k + 1}});
    floor["walls"].push_back({{"id", 1500 + k}, {"grid", k}, {"sect", 1}});
  }
  storetest::InstallDocument(document.dump());
  EnterClmuPage();
  CColMuStore& store = *GetColMuStore();
  store.wallChains = {{1, {{1, 0}, {2, 0}, {3, 2}}}};

  DrawingEntity wall;
  wall.type = L"line";
  wall.xdata.SetXDataset(kQotarSet, {1, 1502, 0});
  const std::wstring picked = std::to_wstring(CurrentDrawing().Add(wall));
  Answer(L"panel \"墙柱计算高度(m)\"=3.2\npick " + picked + L"\n");
  OnCmdCLMU_WAH();

  const std::int32_t key = kvq::services::NaturalFloorKey(1);
  struct Expected {
    std::int32_t id;
    float first, second;
  };
  for (const Expected& e : {Expected{1501, 3.2f, 0}, Expected{1502, 3.2f, 0}, Expected{1503, 0, 3.2f}}) {
    const WallColHeights& heights = store.wallColHeights.at({key, e.id});
    EXPECT_FLOAT_EQ(heights.first, e.first) << e.id;
    EXPECT_FLOAT_EQ(heights.second, e.second) << e.id;
  }
  EXPECT_EQ(Texts(L"VORN_CLMU_WA"), (std::vector<std::wstring>{L"3.20", L"3.20", L"3.20"}));
  EXPECT_EQ(ClmuViewMode(), kClmuWalls);
}

TEST_F(ClmuPageTest, WallColumnsAreRefusedIn3D) {
  EnterClmuPage();
  SpecDrawMode = 3;
  OnCmdCLMU_WAH();
  ASSERT_FALSE(kvqhost::CommandLineLines().empty());
  EXPECT_EQ(kvqhost::CommandLineLines().back(), L"三维方式暂不支持墙柱选取,请切换至二维模式");
  EXPECT_TRUE(GetColMuStore()->wallColHeights.empty());
}

// A shell that cannot open the workbook hands it to WinExec, in the ANSI code page; the command
// does not enter the page. The workbook's path is one this file system opens: the application-data
// folder, "/", the workbook's name.
TEST_F(ClmuPageTest, GreenhouseWorkbookFallsBackToWinExec) {
  std::wstring folder = CommandFunc::GetApplicationDataPath();
  if (!folder.empty() && folder.back() == L'/') folder.pop_back();
  const std::wstring path = folder + L"/温室结构长度系数计算工具.xlsx";
  EXPECT_EQ(path.find(L'\\'), std::wstring::npos);
  kvqhost::SetShellAssociations(false);
  OnCmdCLMU_GH();
  const auto& requests = kvqhost::ShellRequests();
  ASSERT_EQ(requests.size(), 2u);
  EXPECT_EQ(requests[0].program, L"shell");
  EXPECT_EQ(requests[0].file, path);
  EXPECT_EQ(requests[1].program, L"winexec");
  EXPECT_EQ(requests[1].bytes, kvq::WideToCodePageString(path, 936));
  EXPECT_FALSE(CPModuleInterface::IsMode(kModeColumnMu));

  kvqhost::ClearShellRequests();
  kvqhost::SetShellAssociations(true);
  OnCmdCLMU_GH();
  EXPECT_EQ(kvqhost::ShellRequests().size(), 1u) << "an opened workbook is not started again";
}

}  // namespace
