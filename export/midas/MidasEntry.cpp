// The MIDAS Gen interface's entry in the export table: the script's parameter handed back to the
// host, then the dialog over the run's store; and a writer with the options the dialog starts with.
#include "export/common/Export.h"
#include "export/midas/Midas.h"
#include "export/midas/MidasExportJob.h"
#include "host/CommandFunc.h"

namespace {

// When the host runs the command from its script, the first element of the script's parameter
// text goes back to the host.
void AmendScriptParameter() {
  const wchar_t* parameter = CommandFunc::GetScriptParamString();
  if (parameter == nullptr) return;
  std::wstring copy = parameter, element;
  if (CommandFunc::GetElement(copy, element) >= 0) CommandFunc::AmendString(element.c_str());
}

// The writer: one conversion with the options the dialog starts with, into the output folder.
kvq::exporter::ExportStatus WriteMidas(const kvq::gen::RunResult& run, const kvq::exporter::ExportOptions&,
                                       const std::filesystem::path& output) {
  kvq::midas::MidasModel model;
  kvq::midas::MidasExportJob job;
  job.model = &model;
  job.outputFolder = output;
  return kvq::midas::RunMidasExport(job, run.Store()) ? kvq::exporter::ExportStatus::kWritten
                                                      : kvq::exporter::ExportStatus::kFailed;
}

kvq::exporter::ExportStatus ShowMidasDialog(const kvq::gen::RunResult& run) {
  AmendScriptParameter();
  DlgTransMidas dialog(run.Store());
  dialog.DoModal();
  return dialog.FilesWritten() > 0 ? kvq::exporter::ExportStatus::kWritten : kvq::exporter::ExportStatus::kCancelled;
}

const bool kRegistered = [] {
  kvq::exporter::RegisterExportEntry({L"midas", &WriteMidas, &ShowMidasDialog});
  return true;
}();

}  // namespace
