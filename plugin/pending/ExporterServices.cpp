/*
 * Answers calls to the exporters while they are not built: the context is reset and its model
 * pointer dropped, but no model is ever put in it, and the writers, the dialogs and the automatic
 * run report through ReportUnavailable.
 */
#include "plugin/pending/ExporterServices.h"

#include "mfc/MessageBox.h"
#include "plugin/pending/PendingCommand.h"

void CreateExportContext(ExportContext& context) { context = ExportContext{}; }
void ExtractExportModel(ExportContext&, int) {}
void ExportStaad(ExportContext&) { kvqframe::ReportUnavailable(L"ExportStaad"); }
void ExportPerform3D(ExportContext&) { kvqframe::ReportUnavailable(L"ExportPerform3D"); }
void ExportOpenSees(ExportContext&) { kvqframe::ReportUnavailable(L"ExportOpenSees"); }
void ReleaseExportContext(ExportContext& context) { context.model = nullptr; }

BOOL PendingExporterDialog::OnInitDialog() {
  CDllDialog::OnInitDialog();
  kvqframe::ReportUnavailable(name_);
  // Ending the dialog inside its own initialisation gives the caller the same result as a user's
  // Cancel.
  EndDialog(IDCANCEL);
  return TRUE;
}

void RunAutoAbaqus(DlgTransAbaqus&) { kvqframe::ReportUnavailable(L"RunAutoAbaqus"); }
