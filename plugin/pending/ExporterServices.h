#pragma once
// The outside-program interfaces the frame's export commands start. Until the exporters are built,
// each dialog says on the command line that it is not available and ends with Cancel, and the
// writers without a dialog say so too.
#include "plugin/DllDialog.h"

// The export model of the common exporter, on the caller's stack.
struct ExportModel;
struct ExportContext {
  void* analysisData = nullptr;
  ExportModel* model = nullptr;
  void* writerModel = nullptr;
};
void CreateExportContext(ExportContext& context);
void ExtractExportModel(ExportContext& context, int option);
void ExportStaad(ExportContext& context);
void ExportPerform3D(ExportContext& context);
void ExportOpenSees(ExportContext& context);
void ReleaseExportContext(ExportContext& context);

// An exporter dialog that is not built yet.
class PendingExporterDialog : public CDllDialog {
 public:
  PendingExporterDialog(UINT templateId, const wchar_t* name) : CDllDialog(templateId), name_(name) {}

 protected:
  BOOL OnInitDialog() override;

 private:
  const wchar_t* name_;
};

class ZX_DlgTranSAP : public PendingExporterDialog {
 public:
  explicit ZX_DlgTranSAP(CWnd* = nullptr) : PendingExporterDialog(1044, L"ZX_DlgTranSAP") {}
};
class DlgKvqToEtabs : public PendingExporterDialog {
 public:
  explicit DlgKvqToEtabs(CWnd* = nullptr) : PendingExporterDialog(1011, L"DlgKvqToEtabs") {}
};
class DlgTransMidas : public PendingExporterDialog {
 public:
  explicit DlgTransMidas(CWnd* = nullptr) : PendingExporterDialog(1028, L"DlgTransMidas") {}
};
class DlgTransAbaqus : public PendingExporterDialog {
 public:
  explicit DlgTransAbaqus(CWnd* = nullptr) : PendingExporterDialog(1027, L"DlgTransAbaqus") {}
};
class CDlgElastoPlasticity : public PendingExporterDialog {
 public:
  explicit CDlgElastoPlasticity(CWnd* = nullptr) : PendingExporterDialog(1045, L"CDlgElastoPlasticity") {}
};

void RunAutoAbaqus(DlgTransAbaqus& dialog);
