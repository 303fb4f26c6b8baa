// gen_check opens the report with the desktop's program for it, else in a text editor.
#include "GenerationFixture.h"

#include "generation/driver/CheckSummary.h"
#include "mfc/Window.h"
#include "services/ModelessMsg.h"

#include <filesystem>

namespace {

class GenCheck : public GenerationTest {
 protected:
  void WriteReport() {
    std::filesystem::create_directory(project / "设计结果");
    kvqtest::WriteBytes(project / "设计结果" / "check.out", "\xFF\xFE");
  }
  void TearDown() override {
    kvqhost::SetShellAssociations(true);
    GenerationTest::TearDown();
  }
};

}  // namespace

// Nothing to open: the command says so and reports the failure, so that the host's exit status
// is not that of a success.
TEST_F(GenCheck, WithoutAReportNothingIsOpenedAndTheCommandFails) {
  OnCmdGenCheck();
  EXPECT_TRUE(kvqhost::ShellRequests().empty());
  EXPECT_EQ(CommandLinesWith(L"没有数检报告 设计结果\\check.out"), 1);
  EXPECT_NE(kvqhost::LastCommandFailure().find(L"gendata"), std::wstring::npos);
}

TEST_F(GenCheck, TheReportGoesToTheShellWithItsDefaultVerb) {
  WriteReport();
  OnCmdGenCheck();
  ASSERT_EQ(kvqhost::ShellRequests().size(), 1u);
  const auto& request = kvqhost::ShellRequests()[0];
  EXPECT_EQ(request.program, L"shell");
  EXPECT_EQ(request.verb, L"");
  EXPECT_EQ(request.file, L"设计结果\\check.out");
  EXPECT_EQ(request.showCommand, SW_SHOW);
  EXPECT_FALSE(request.performed);
}

TEST_F(GenCheck, WithoutAnAssociatedProgramTheReportGoesToATextEditor) {
  WriteReport();
  kvqhost::SetShellAssociations(false);
  OnCmdGenCheck();
  ASSERT_EQ(kvqhost::ShellRequests().size(), 2u);
  EXPECT_EQ(kvqhost::ShellRequests()[1].program, L"editor");
  EXPECT_EQ(kvqhost::ShellRequests()[1].file, L"设计结果\\check.out");
}

TEST_F(GenCheck, TheViewButtonOfTheCheckResultBoxOpensTheReport) {
  WriteReport();
  ShowModelessMsg(L"0 errors");
  GetModelessMsgBox()->PressButton(CDlgModelessMsg::kViewDetailId);
  ASSERT_EQ(kvqhost::ShellRequests().size(), 1u);
  EXPECT_EQ(kvqhost::ShellRequests()[0].file, L"设计结果\\check.out");
}

// A run that could not write its report leaves nothing to show: the report of an earlier run is
// not opened in its place.
TEST_F(GenCheck, AfterARunWithoutItsReportTheOlderReportIsNotShown) {
  WriteReport();
  kvq::gen::ReportMissingCheckReport();
  OnCmdGenCheck();
  EXPECT_TRUE(kvqhost::ShellRequests().empty());
  EXPECT_EQ(CommandLinesWith(L"没有可查看的数检结果"), 1);
  ASSERT_EQ(kvqhost::FilesNotWritten().size(), 1u);
  EXPECT_EQ(kvqhost::FilesNotWritten()[0].file, L"设计结果\\check.out");
}
