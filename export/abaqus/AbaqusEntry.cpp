// The exported entry functions of the ABAQUS and elasto-plastic interfaces, and the ABAQUS entries
// of the export table: the automatic conversion as the writer of both, the dialog for "abaqus".
#include "export/abaqus/Abaqus.h"

namespace {

// The writer: the automatic conversion of the product (the dialog's defaults, the default wave,
// analysis kind 3) into the output folder.
kvq::exporter::ExportStatus WriteAbaqus(const kvq::gen::RunResult& run, const kvq::exporter::ExportOptions&,
                                        const std::filesystem::path& output) {
  DlgTransAbaqus dialog(nullptr);
  return kvq::abaqus::WriteAutomaticAbaqus(dialog, run, output);
}

// The dialog holds the product it is given; a conversion with the dialog's bar subdivision pending
// (the first one) runs its own transfer generation under it.
kvq::exporter::ExportStatus ShowAbaqusDialog(const kvq::gen::RunResult& run) {
  DlgTransAbaqus dialog(nullptr);
  dialog.m_lastRun = std::make_shared<const kvq::gen::RunResult>(run);
  dialog.DoModal();
  return dialog.JobsWritten() > 0 ? kvq::exporter::ExportStatus::kWritten : kvq::exporter::ExportStatus::kCancelled;
}

const bool kRegistered = [] {
  kvq::exporter::RegisterExportEntry({L"abaqus", &WriteAbaqus, &ShowAbaqusDialog});
  kvq::exporter::RegisterExportEntry({L"autoabaqus", &WriteAbaqus, nullptr});
  return true;
}();

}  // namespace

extern "C" {

void GenFEAModel_ABAQUS() {
  DlgTransAbaqus dialog(nullptr);
  dialog.DoModal();
}

void GenFEAModel_AutoABAQUS() {
  DlgTransAbaqus dialog(nullptr);
  RunAutoAbaqus(dialog);
}

void GenFEAModel_EPTimeHistory() {
  CDlgElastoPlasticity dialog(nullptr);
  dialog.DoModal();
}

}  // extern "C"
