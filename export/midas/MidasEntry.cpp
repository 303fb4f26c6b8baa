// The MIDAS Gen interface's entry in the export table: its dialog over the run's store.
#include "export/common/Export.h"
#include "export/midas/Midas.h"

namespace {

kvq::exporter::ExportStatus ShowMidasDialog(const kvq::gen::RunResult& run) {
  DlgTransMidas dialog(run.Store());
  dialog.DoModal();
  return dialog.FilesWritten() > 0 ? kvq::exporter::ExportStatus::kWritten : kvq::exporter::ExportStatus::kCancelled;
}

const bool kRegistered = [] {
  kvq::exporter::RegisterExportEntry({L"midas", nullptr, &ShowMidasDialog});
  return true;
}();

}  // namespace
