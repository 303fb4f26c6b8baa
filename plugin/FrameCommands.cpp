// The command handlers the frame serves itself: the automatic wind of one direction, the legacy
// data exchange and two small host settings.
#include "plugin/FrameCommands.h"
#include "host/CommandFunc.h"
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

}  // namespace

void OnCmdWIND_AUTO_PX() { ShowAutomaticWind(1); }
void OnCmdWIND_AUTO_MX() { ShowAutomaticWind(2); }
void OnCmdWIND_AUTO_PY() { ShowAutomaticWind(3); }
void OnCmdWIND_AUTO_MY() { ShowAutomaticWind(4); }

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
