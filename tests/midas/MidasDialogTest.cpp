// The MIDAS Gen interface dialog: the boxes the analysis parameters allow, the options a
// conversion takes, the buckling question, conversions one after another, and the folder button.
#include "TempFolder.h"
#include "building/Parameters.h"
#include "core/HostScript.h"
#include "core/Utf8.h"
#include "export/midas/Midas.h"
#include "export/midas/MidasModel.h"
#include "host/Project.h"
#include "mfc/MessageBox.h"
#include "model/DataStore.h"
#include "win/Paths.h"
#include "win/Shell.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

namespace fs = std::filesystem;

class MidasDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    kvqhost::SetProjectName(kvq::FromFsPath(project.path() / "demo"));
    kvqSetPvel(601, 60105);
    kvqSetPvel(654, 1);
    kvqSetPvel(603, 60301);
  }
  // Answers the dialog from the script lines and runs it.
  void Run(DlgTransMidas& dialog, const std::wstring& script) {
    std::wstring error;
    ASSERT_TRUE(kvqhost::Script().Parse(script, error)) << kvq::WideToUtf8(error);
    dialog.DoModal();
  }
  fs::path File() const { return project / "GEN文件" / "demo.mgt"; }

  kvqtest::TempFolder project{true};
  CPDataSS store;
};

TEST_F(MidasDialogTest, TheAnalysisParametersDecideWhichBoxesTheEngineerCanTick) {
  struct Case {
    int analysisMethod;  // 601
    int buckling;        // 654
    bool constructionOrderOpen, bucklingOpen;
  };
  const Case cases[] = {
      {60105, 1, true, true},
      {60104, 1, false, true},
      {60106, 0, false, false},
      {60105, 0, true, false},
  };
  for (const Case& c : cases) {
    kvqSetPvel(601, c.analysisMethod);
    kvqSetPvel(654, c.buckling);
    DlgTransMidas dialog(store);
    Run(dialog, L"dialog 1028 cancel\n");
    EXPECT_EQ(dialog.FindControl(DlgTransMidas::kConstructionOrder)->enabled, c.constructionOrderOpen)
        << c.analysisMethod;
    EXPECT_EQ(dialog.FindControl(DlgTransMidas::kBuckling)->enabled, c.bucklingOpen) << c.buckling;
  }
}

TEST_F(MidasDialogTest, AConversionTakesTheOptionsAndABoxThatCannotBeTickedKeepsItsZero) {
  kvqSetPvel(601, 60101);
  kvqSetPvel(654, 0);
  DlgTransMidas dialog(store);
  EXPECT_EQ(dialog.slabRepresentation, 1);
  Run(dialog,
      L"dialog 1028 select:1091=1 check:1033=1 select:1021=1 select:1151=1 check:1034=1 select:1106=1 "
      L"select:1108=0 ok\n"
      L"dialog 1028 cancel\n");
  kvq::midas::MidasOptions expected;
  expected.version = 1;
  expected.massFromLoads = 1;
  expected.wallsAsWallElements = 1;
  expected.floorLoadMode = 1;
  expected.slabMeshMode = 0;
  EXPECT_EQ(dialog.Model().options, expected);
  EXPECT_EQ(dialog.FilesWritten(), 1);
  EXPECT_TRUE(fs::is_regular_file(File()));
  EXPECT_EQ(dialog.endCode(), IDCANCEL);
}

TEST_F(MidasDialogTest, DecliningTheBucklingQuestionLeavesTheFileAsItWas) {
  fs::create_directory(project / "GEN文件");
  kvqtest::WriteBytes(File(), "the file of an earlier conversion");
  DlgTransMidas dialog(store);
  Run(dialog,
      L"dialog 1028 check:1034=1 ok\n"
      L"messagebox cancel\n"
      L"dialog 1028 cancel\n");
  EXPECT_EQ(dialog.FilesWritten(), 0);
  EXPECT_EQ(kvqtest::ReadBytes(File()), "the file of an earlier conversion");
  ASSERT_EQ(kvqhost::MessageBoxes().size(), 1u);
  EXPECT_EQ(kvqhost::MessageBoxes()[0].text, L"您勾选了屈曲分析，反应谱和特性值将不会输出，请问继续吗？");
  EXPECT_EQ(kvqhost::MessageBoxes()[0].type, MB_OKCANCEL);

  // Answered OK, the conversion runs with buckling.
  kvqhost::ClearMessageBoxes();
  DlgTransMidas confirmed(store);
  Run(confirmed,
      L"dialog 1028 check:1034=1 ok\n"
      L"messagebox ok\n"
      L"dialog 1028 cancel\n");
  EXPECT_EQ(confirmed.FilesWritten(), 1);
  EXPECT_EQ(confirmed.Model().options.buckling, 1);
  EXPECT_NE(kvqtest::ReadBytes(File()), "the file of an earlier conversion");
  ASSERT_EQ(kvqhost::MessageBoxes().size(), 2u);
  EXPECT_EQ(kvqhost::MessageBoxes()[1].text, L"生成GEN数据完毕!");
}

TEST_F(MidasDialogTest, EachPressConvertsAgainFromANewModelAndTheDialogStaysOpen) {
  DlgTransMidas dialog(store);
  Run(dialog,
      L"dialog 1028 select:1091=1 ok\n"
      L"dialog 1028 select:1091=0 ok\n"
      L"dialog 1028 cancel\n");
  EXPECT_EQ(dialog.FilesWritten(), 2);
  EXPECT_EQ(dialog.Model().options.version, 0);
  EXPECT_NE(kvqtest::ReadBytes(File()).find("*VERSION\r\n7.3.0\r\n"), std::string::npos);
}

TEST_F(MidasDialogTest, TheFolderButtonMakesTheFolderAndOpensIt) {
  DlgTransMidas dialog(store);
  Run(dialog, L"dialog 1028 button:1103\ndialog 1028 cancel\n");
  EXPECT_TRUE(fs::is_directory(project / "GEN文件"));
  EXPECT_FALSE(fs::exists(File()));
  ASSERT_EQ(kvqhost::ShellRequests().size(), 1u);
  EXPECT_EQ(kvqhost::ShellRequests()[0].verb, L"open");
  EXPECT_EQ(kvqhost::ShellRequests()[0].file, kvq::FromFsPath(project / "GEN文件"));
  EXPECT_EQ(dialog.FilesWritten(), 0);
}

}  // namespace
