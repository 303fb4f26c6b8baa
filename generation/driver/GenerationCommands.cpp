// The host commands gendata and gen_check.
#include "building/Parameters.h"
#include "generation/driver/CheckReport.h"
#include "generation/driver/GenerationDriver.h"
#include "mfc/Window.h"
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
  if (!PathFileExistsW(kvq::gen::kCheckReportFile)) return;
  HINSTANCE answer = ShellExecuteW(nullptr, L"", kvq::gen::kCheckReportFile, L"", L"", SW_SHOW);
  if (reinterpret_cast<std::intptr_t>(answer) <= 32) kvqhost::OpenInTextEditor(kvq::gen::kCheckReportFile, SW_SHOW);
}
