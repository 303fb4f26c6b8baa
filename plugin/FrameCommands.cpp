// The command handlers the frame serves itself: the automatic wind of one direction, the
// outside-program interfaces, the legacy data exchange and two small host settings.
#include "plugin/FrameCommands.h"
#include "export/common/Export.h"
#include "export/etabs/Etabs.h"
#include "export/midas/Midas.h"
#include "export/sap2000/Sap2000.h"
#include "host/CommandFunc.h"
#include "mfc/MessageBox.h"
#include "plugin/AnalysisStoreLink.h"
#include "plugin/PluginEntry.h"
#include "services/HostModelLink.h"
#include "resources/StringTable.h"
#include "resources/strings/FrameStringIds.h"
#include "specdef/SpecDef.h"
#include "wind/Wind.h"

namespace {

// The wind view of one direction (+X 1, -X 2, +Y 3, -Y 4) with the direction panel closed.
void ShowAutomaticWind(int direction) {
  EnterWindView();
  WindCaseId(direction);
  RedrawWindView();
  GetWindDirPanel();
  CloseWindDirPanel();
}

// Runs the transfer generation through the host; true when it left a model with floors to export.
bool RunTransferGeneration() {
  CommandFunc::RunCommand(L"kvqvorn_gendata_trans");
  if (kvq::frame::AnalysisStoreFloorCount() > 0) return true;
  CommandFunc::RefPrint(LoadResString(kStrExportNoFloors));
  return false;
}

template <class Dialog>
INT_PTR RunExporterDialog() {
  Dialog dialog(nullptr);
  return dialog.DoModal();
}

void RunWriter(void (*writer)(ExportContext&)) {
  if (!RunTransferGeneration()) return;
  ExportContext context;
  CreateExportContext(context);
  ExtractExportModel(context, 0);
  writer(context);
  ReleaseExportContext(context);
}

}  // namespace

void OnCmdWIND_AUTO_PX() { ShowAutomaticWind(1); }
void OnCmdWIND_AUTO_MX() { ShowAutomaticWind(2); }
void OnCmdWIND_AUTO_PY() { ShowAutomaticWind(3); }
void OnCmdWIND_AUTO_MY() { ShowAutomaticWind(4); }

void OnCmdExportSap2000() {
  if (RunTransferGeneration()) RunExporterDialog<ZX_DlgTranSAP>();
}

void OnCmdExportEtabs() {
  if (RunTransferGeneration() && RunExporterDialog<DlgKvqToEtabs>() == IDOK)
    AfxMessageBox(LoadResString(kStrEtabsExported), MB_OK);
}

void OnCmdExportMidas() {
  if (RunTransferGeneration()) RunExporterDialog<DlgTransMidas>();
}

void OnCmdExportStaad() { RunWriter(&ExportStaad); }
void OnCmdExportPerform3d() { RunWriter(&ExportPerform3D); }
void OnCmdExportOpensees() { RunWriter(&ExportOpenSees); }

void OnCmdExportdata() {
  kvq::services::ReadModelHeader();
  kvq::services::ExportLegacyParameters();
  ExportLegacyDefs();
}

void OnCmdLoaddata() {
  kvq::services::ReadModelHeader();
  kvq::services::LoadLegacyParameters();
  ImportLegacyDefs();
}

void OnCmdSetparacmd_jcgd() { kvq::services::SetParameter(618, 1); }

void OnCmdShowcheckb() { kvq::services::ShowModelCheckWithModuleNames(2); }
