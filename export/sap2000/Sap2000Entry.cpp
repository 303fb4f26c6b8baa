// The SAP2000 interface's entry in the export table: its dialog over the run's product, which
// answers that the files were written when a conversion wrote its file.
#include "export/common/Export.h"
#include "export/sap2000/Sap2000.h"
#include "export/sap2000/SapModel.h"

namespace {

kvq::exporter::ExportStatus ShowSapDialog(const kvq::gen::RunResult& run) {
  ZX_DlgTranSAP dialog(run);
  dialog.DoModal();
  return dialog.FilesWritten() > 0 ? kvq::exporter::ExportStatus::kWritten : kvq::exporter::ExportStatus::kCancelled;
}

const bool kRegistered = [] {
  kvq::exporter::RegisterExportEntry({L"sap2000", nullptr, &ShowSapDialog});
  return true;
}();

}  // namespace
