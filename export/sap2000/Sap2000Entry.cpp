// The SAP2000 interface's entry in the export table: its dialog over the run's product, which
// answers that the files were written when a conversion wrote its file.
#include "export/common/Export.h"
#include "export/sap2000/Sap2000.h"
#include "export/sap2000/SapModel.h"
#include "export/sap2000/SapRun.h"

namespace {

// The writer: one conversion with the settings the dialog would show, into the output folder.
kvq::exporter::ExportStatus WriteSap2000(const kvq::gen::RunResult& run, const kvq::exporter::ExportOptions&,
                                         const std::filesystem::path& output) {
  const kvq::sap2000::SapRunResult result =
      kvq::sap2000::RunSapExport(run, kvq::sap2000::SapSettings(), [](int, const std::wstring&) {}, output);
  switch (result.status) {
    case kvq::sap2000::SapRunStatus::kWritten: return kvq::exporter::ExportStatus::kWritten;
    case kvq::sap2000::SapRunStatus::kNoModel: return kvq::exporter::ExportStatus::kNoModel;
    default: return kvq::exporter::ExportStatus::kFailed;
  }
}

kvq::exporter::ExportStatus ShowSapDialog(const kvq::gen::RunResult& run) {
  ZX_DlgTranSAP dialog(run);
  dialog.DoModal();
  return dialog.FilesWritten() > 0 ? kvq::exporter::ExportStatus::kWritten : kvq::exporter::ExportStatus::kCancelled;
}

const bool kRegistered = [] {
  kvq::exporter::RegisterExportEntry({L"sap2000", &WriteSap2000, &ShowSapDialog});
  return true;
}();

}  // namespace
