// The SAP2000 interface dialog driven by a script: its values at each opening, the handlers that
// keep the controls consistent, hover help, the collapsed and expanded views, the output folder,
// the floors of plastic hinges, and what a conversion takes from the controls.
#include "TempFolder.h"
#include "building/BuildingModel.h"
#include "building/HostModel.h"
#include "building/ModelRelationData.h"
#include "building/Parameters.h"
#include "core/HostScript.h"
#include "core/Utf8.h"
#include "export/sap2000/Sap2000.h"
#include "export/sap2000/SapModel.h"
#include "generation/RunProduct.h"
#include "host/Project.h"
#include "mfc/MessageBox.h"
#include "model/DataStore.h"
#include "win/Paths.h"
#include "win/Shell.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

namespace fs = std::filesystem;
using kvq::sap2000::SapSettings;
using D = ZX_DlgTranSAP;

constexpr wchar_t kCollapsed[] = L"计\n算\n参\n数\n>";
constexpr wchar_t kExpanded[] = L"计\n算\n参\n数\n<";

class SapDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    kvqhost::SetProjectName(kvq::FromFsPath(project.path() / "demo"));
    kvqSetPvel(604, 60402);  // horizontal seismic action only
    kvqSetPvel(601, 60101);
    kvqSetPvel(605, 1.5f);
    kvqSetPvel(637, 2.0f);
    kvqSetPvel(308, 15);
    kvqSetPvel(324, 32404);  // 3 / 2.5, truncated: Ritz vectors
  }
  // Answers the dialog from the script lines and runs it.
  void Run(D& dialog, const std::wstring& script) {
    std::wstring error;
    ASSERT_TRUE(kvqhost::Script().Parse(script, error)) << kvq::WideToUtf8(error);
    dialog.DoModal();
  }
  static const DialogControl& Control(const D& dialog, UINT id) { return *dialog.FindControl(id); }

  kvqtest::TempFolder project{true};
  CPDataSS store;
  kvq::gen::RunHandoff handoff;
  kvq::gen::RunOptions options;
  kvq::gen::RunResult run = kvq::gen::RunResult::Lent(store, handoff, options);
};

TEST_F(SapDialogTest, EveryOpeningResetsTheSettingsButTheEurocodeBox) {
  {
    D first(run);
    Run(first, L"dialog 1044 select:1089=0 check:1033=0 check:1115=1 text:1140=9.8 button:1\n"
               L"dialog 1044 cancel\n");
  }
  EXPECT_EQ(SapSettings().modelType, 0);
  EXPECT_EQ(SapSettings().eurocode, 1);
  EXPECT_FLOAT_EQ(SapSettings().gravity, 9.8f);
  D second(run);
  Run(second, L"dialog 1044 cancel\n");
  const auto& s = SapSettings();
  EXPECT_EQ(s.modelType, 1);
  EXPECT_EQ(s.grouping, 1);
  EXPECT_FLOAT_EQ(s.gravity, 10.0f);
  EXPECT_EQ(s.eurocode, 1);  // kept from the first opening
  EXPECT_EQ(Control(second, D::kEurocode).check, 1);
  // The values the model gives: mesh sizes from 605 and 637, modes from 308, Ritz from 324.
  EXPECT_FLOAT_EQ(s.wallBeamMeshSize, 750);
  EXPECT_FLOAT_EQ(s.wallColumnMeshSize, 1500);
  EXPECT_FLOAT_EQ(s.slabMeshSize, 2000);
  EXPECT_EQ(s.maxModes, 15);
  EXPECT_EQ(s.modalType, 1);
  EXPECT_EQ(s.seismicCalculation, 1);
  EXPECT_EQ(Control(second, D::kSeismicCalculation).items.size(), 4u);
  EXPECT_EQ(Control(second, D::kBackgroundColour).items, (std::vector<std::wstring>{L"默认", L"黑色", L"白色"}));
  EXPECT_FALSE(Control(second, D::kConstructionSequence).enabled);  // 601 is not staged construction
  EXPECT_FALSE(Control(second, D::kHingeFloors).enabled);
  EXPECT_FALSE(Control(second, 1211).visible);
  EXPECT_EQ(Control(second, D::kExplanation).text,
            L"接口程序支持的SAP2000版本为V15,鼠标悬停SAP2000接口按钮点击F1可查看帮助文档。");
}

TEST_F(SapDialogTest, WithoutSeismicActionTheSeismicBoxIsOffUntilTheReducedStiffnessModelIsChosen) {
  kvqSetPvel(604, 60401);
  kvqSetPvel(601, 60105);  // staged construction: the box starts ticked
  D dialog(run);
  Run(dialog, L"dialog 1044 button:2\n");
  EXPECT_EQ(Control(dialog, D::kSeismicCases).check, 0);
  EXPECT_FALSE(Control(dialog, D::kSeismicCases).enabled);
  EXPECT_EQ(Control(dialog, D::kConstructionSequence).check, 1);
  EXPECT_TRUE(Control(dialog, D::kConstructionSequence).enabled);

  D chosen(run);
  Run(chosen, L"dialog 1044 select:1089=0 button:1077\ndialog 1044 cancel\n");
  EXPECT_EQ(Control(chosen, D::kSeismicCases).check, 1);
  EXPECT_EQ(Control(chosen, D::kModelType).selection, 1);
}

TEST_F(SapDialogTest, ClearingStaticCasesDisablesTheirChoicesAndLoadMassBringsThemBack) {
  kvqSetPvel(601, 60105);
  kvqSetPvel(113, 1);
  const UINT dependent[] = {1177, 1178, 1108, 1106, 1179, 1030};
  D cleared(run);
  Run(cleared, L"dialog 1044 button:1176\ndialog 1044 cancel\n");
  EXPECT_EQ(Control(cleared, D::kStaticCases).check, 0);
  for (UINT id : dependent) EXPECT_FALSE(Control(cleared, id).enabled) << id;
  EXPECT_EQ(Control(cleared, D::kConstructionSequence).check, 0);
  EXPECT_EQ(Control(cleared, D::kTemperatureLoads).check, 0);

  D restored(run);
  Run(restored, L"dialog 1044 button:1176\ndialog 1044 button:1022\ndialog 1044 cancel\n");
  EXPECT_EQ(Control(restored, D::kStaticCases).check, 1);
  for (UINT id : dependent) EXPECT_TRUE(Control(restored, id).enabled) << id;
  EXPECT_EQ(Control(restored, D::kMassFromAddedMass).selection, 1);
  EXPECT_EQ(Control(restored, D::kTemperatureLoads).check, 0);  // re-enabled, not ticked again
}

TEST_F(SapDialogTest, NoMeshShowsZeroReadOnlyAndClearingItKeepsTheText) {
  D ticked(run);
  Run(ticked, L"dialog 1044 button:1186\ndialog 1044 cancel\n");
  EXPECT_EQ(Control(ticked, D::kSlabMeshSize).text, L"0");
  EXPECT_TRUE(Control(ticked, D::kSlabMeshSize).readOnly);
  EXPECT_FALSE(Control(ticked, D::kWallBeamMeshSize).readOnly);

  D cleared(run);
  Run(cleared, L"dialog 1044 button:1186\ndialog 1044 button:1186\ndialog 1044 cancel\n");
  EXPECT_EQ(Control(cleared, D::kSlabMeshSize).text, L"0");
  EXPECT_FALSE(Control(cleared, D::kSlabMeshSize).readOnly);
  EXPECT_EQ(SapSettings().slabNoMesh, 0);
}

TEST_F(SapDialogTest, TheToggleShowsAndHidesTheCalculationParameters) {
  D dialog(run);
  Run(dialog, L"dialog 1044 button:1097\ndialog 1044 cancel\n");
  CRect expanded;
  dialog.GetWindowRect(&expanded);
  EXPECT_TRUE(dialog.Expanded());
  EXPECT_EQ(Control(dialog, D::kToggleParameters).text, kExpanded);
  EXPECT_EQ(expanded.Width(), 620);
  EXPECT_EQ(Control(dialog, D::kConvert).rect.left, 390);
  // Centred on the 1920 × 1080 screen.
  EXPECT_EQ(expanded.left, 650);
  EXPECT_EQ(expanded.top, 240);

  D twice(run);
  Run(twice, L"dialog 1044 button:1097\ndialog 1044 button:1097\ndialog 1044 cancel\n");
  CRect collapsed;
  twice.GetWindowRect(&collapsed);
  EXPECT_FALSE(twice.Expanded());
  EXPECT_EQ(Control(twice, D::kToggleParameters).text, kCollapsed);
  EXPECT_EQ(collapsed.Width(), 310);  // the left edge of group 1175
  EXPECT_EQ(Control(twice, D::kConvert).rect.left, 80);  // 390 less 295 + 15
  EXPECT_EQ(collapsed.left, 805);
}

TEST_F(SapDialogTest, HoveringAControlShowsItsExplanation) {
  D dialog(run);
  Run(dialog, L"dialog 1044 hover:1021 cancel\n");
  EXPECT_EQ(Control(dialog, D::kExplanation).text,
            L"质量以节点附加质量的方式施加,SAP2000中各种材料的密度与重度均置为0。SAP2000的质量源来自对象和附加质量");
  // Over a control without a text of its own: the version notice.
  D other(run);
  Run(other, L"dialog 1044 hover:1021 hover:1119 cancel\n");
  EXPECT_EQ(SapSettings().explanation,
            L"接口程序支持的SAP2000版本为V15,鼠标悬停SAP2000接口按钮点击F1可查看帮助文档。");
  // Over the collapsed parameter group the pointer is outside the dialog: nothing changes.
  D outside(run);
  Run(outside, L"dialog 1044 hover:1189 hover:1029 cancel\n");
  EXPECT_EQ(SapSettings().explanation, L"确定模型转换后的SAP2000图形平台的背景颜色样式。");
}

TEST_F(SapDialogTest, AHoverTakesTheControlsIntoTheSettingsFirst) {
  D dialog(run);
  Run(dialog, L"dialog 1044 check:1033=0 text:1129=2.5 hover:1021 button:1119\ndialog 1044 cancel\n");
  EXPECT_EQ(SapSettings().grouping, 0);
  EXPECT_FLOAT_EQ(SapSettings().mergeTolerance, 2.5f);
}

TEST_F(SapDialogTest, TheFolderButtonMakesTheFolderAndOpensIt) {
  D dialog(run);
  Run(dialog, L"dialog 1044 button:1119\ndialog 1044 cancel\n");
  EXPECT_TRUE(fs::is_directory(project / "SAP2000文件"));
  ASSERT_EQ(kvqhost::ShellRequests().size(), 1u);
  EXPECT_EQ(kvqhost::ShellRequests()[0].verb, L"open");
  EXPECT_EQ(kvqhost::ShellRequests()[0].file, kvq::FromFsPath(project / "SAP2000文件"));
}

TEST_F(SapDialogTest, TheHingeButtonTakesTheFloorsTickedInTheFloorDialog) {
  kvqhost::BuildingModel building;
  building.projectName = L"demo";
  building.standardFloors.resize(1);
  for (int k = 0; k < 4; ++k) building.naturalFloors.push_back(kvqhost::NaturalFloor{1, 3000});
  kvqhost::InstallBuildingModel(std::move(building), project.path());
  Get()->ReadModel();
  D dialog(run);
  Run(dialog,
      L"dialog 1044 button:1112\n"
      L"dialog 1044 button:1139\n"
      L"dialog 1031 tick:1001=全部自然层/第3自然层 tick:1001=全部自然层/第2自然层 ok\n"
      L"dialog 1044 button:1139\n"
      L"dialog 1031 tick:1001=全部自然层/第4自然层 cancel\n"
      L"dialog 1044 cancel\n");
  EXPECT_EQ(SapSettings().hingeFloors, (std::vector<int>{2, 3}));  // tree order; the cancelled choice changes nothing
  std::string error;
  kvqhost::CloseBuildingModel(error);
}

TEST_F(SapDialogTest, AConversionTakesAChangeThePointerNeverPassedOver) {
  D dialog(run);
  Run(dialog, L"dialog 1044 check:1033=0 select:1180=0 select:1189=2 button:1\ndialog 1044 cancel\n");
  ASSERT_NE(dialog.LastModel(), nullptr);
  const kvq::sap2000::SapExportSettings& used = dialog.LastModel()->settings;
  EXPECT_EQ(used.grouping, 0);
  EXPECT_EQ(used.seismicCalculation, 0);
  EXPECT_EQ(used.seismicCases, 0);
  EXPECT_EQ(used.backgroundColour, 2);
  EXPECT_EQ(Control(dialog, D::kGrouping).check, 0);  // the progress line did not put the old value back
}

TEST_F(SapDialogTest, AnArcWallPieceLengthNotAbove0IsRefused) {
  D dialog(run);
  Run(dialog, L"dialog 1044 button:1142\ndialog 1044 text:1145=0 button:1\ndialog 1044 cancel\n");
  EXPECT_EQ(dialog.LastModel(), nullptr);
  ASSERT_EQ(kvqhost::MessageBoxes().size(), 1u);
  EXPECT_EQ(kvqhost::MessageBoxes()[0].text, L"弧墙直线段等效长度必须大于0。");
}

}  // namespace
