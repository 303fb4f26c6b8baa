// The ETABS interface's entry in the export table: its dialog over the run's store. The dialog says
// itself how each conversion went.
#include "export/common/Export.h"
#include "export/etabs/Etabs.h"

namespace {

kvq::exporter::ExportStatus ShowEtabsDialog(const kvq::gen::RunResult& run) {
  DlgKvqToEtabs dialog(run.Store());
  dialog.DoModal();
  return dialog.FilesWritten() > 0 ? kvq::exporter::ExportStatus::kWritten : kvq::exporter::ExportStatus::kCancelled;
}

const bool kRegistered = [] {
  kvq::exporter::RegisterExportEntry({L"etabs", nullptr, &ShowEtabsDialog});
  return true;
}();

}  // namespace
