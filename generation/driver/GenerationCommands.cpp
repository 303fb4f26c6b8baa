// The host commands gendata and gen_check.
#include "building/Parameters.h"
#include "generation/driver/CheckReport.h"
#include "generation/driver/CheckSummary.h"
#include "generation/driver/GenerationDriver.h"
#include "host/CommandFunc.h"
#include "mfc/Window.h"
#include "services/ModelessMsg.h"
#include "resources/StringTable.h"
#include "resources/strings/GenerationStringIds.h"
#include "win/FileApi.h"
#include "win/Shell.h"

#include <cstdint>

namespace {
// Analysis parameter 660: run the all-elastic-slab variant before the normal run.
constexpr int kElasticSlabVariantParameter = 660;
}  // namespace

void OnCmdGenData() {
  if (kvqGetPvel(kElasticSlabVariantParameter)->value != 0) GenerateAnalysisModel(10);
  GenerateAnalysisModel(0);
}

// Opens the check report with the program the desktop associates with it, else in a text editor.
void OnCmdGenCheck() {
  // A report left by an earlier run says nothing about the last one.
  if (kvq::gen::LastCheckReportMissing()) {
    CString line;
    line.Format(LoadResString(kStrLastCheckReportMissing).GetString(), kvq::gen::kCheckReportFile);
    CommandFunc::RefPrint(line.GetString(), 1);
    kvqhost::ReportCommandFailure(line.GetString());
    return;
  }
  if (!kvq::gen::OutputSetAnswersForLastRun()) return;
  // Nothing to show is a failure of the command: the host program's exit status says so.
  if (!PathFileExistsW(kvq::gen::kCheckReportFile)) {
    CString line;
    line.Format(LoadResString(kStrNoCheckReport).GetString(), kvq::gen::kCheckReportFile);
    CommandFunc::RefPrint(line.GetString(), 1);
    kvqhost::ReportCommandFailure(line.GetString());
    return;
  }
  HINSTANCE answer = ShellExecuteW(nullptr, L"", kvq::gen::kCheckReportFile, L"", L"", SW_SHOW);
  if (reinterpret_cast<std::intptr_t>(answer) <= 32) kvqhost::OpenInTextEditor(kvq::gen::kCheckReportFile, SW_SHOW);
}

namespace {
// The check-result box's "view" button opens the report as gen_check does.
const struct CheckReportViewerInstaller {
  CheckReportViewerInstaller() { kvq::services::SetCheckReportViewer(&OnCmdGenCheck); }
} kCheckReportViewer;
}  // namespace
