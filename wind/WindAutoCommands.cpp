// The commands of the automatic wind: the loads of every floor (SPWINDAUTO), and the portal-frame
// loads of the current floor after the engineer's portal-frame parameters (SPWINDAUTOGF). Both
// open the wind view first, and store and draw the wind data afterwards.
#include "host/CommandFunc.h"
#include "host/VornProgress.h"
#include "resources/StringTable.h"
#include "resources/strings/WindStringIds.h"
#include "services/ModuleInterface.h"
#include "wind/FloorWind.h"
#include "wind/PortalFrameDialog.h"
#include "wind/Wind.h"
#include "wind/WindCodeParameters.h"

#include <optional>
#include <utility>

namespace {

// The automatic wind of every floor, computed apart from the wind data; nothing when the wind
// parameters are in error (then the errors are in WindParameterErrors).
std::optional<SpecialWindData> ComputedAutomaticWind(const SpecialWindData& data) {
  kvq::wind::RearmWindParameterReports();
  if (!kvq::wind::CheckWindRunParameters(true)) return std::nullopt;
  SpecialWindData computed = data;
  VornProc()->Start();
  kvq::wind::AutoWindAllFloors(computed);
  VornProc()->Finish();
  if (!kvq::wind::WindParameterErrors().empty()) return std::nullopt;
  return computed;
}

// Shows the wind parameters' errors on the command line and stops the command on them.
void RefuseWindRun() {
  for (const std::wstring& error : kvq::wind::WindParameterErrors()) CommandFunc::RefPrint(error.c_str(), 1);
  const CString refused = LoadResString(kStrWindAutoRefused);
  CommandFunc::RefPrint(refused.GetString(), 1);
  kvqhost::ReportCommandFailure(refused.GetString());
}

}  // namespace

// Wind parameters that would make the loads zero or reversed stop the command: each is shown on the
// command line, and the wind data stays as it was.
void OnCmdSPWINDAUTO() {
  EnterWindView();
  SpecialWindData* data = GetSpecialWind();
  std::optional<SpecialWindData> computed = ComputedAutomaticWind(*data);
  if (!computed) {
    RefuseWindRun();
    return;
  }
  *data = std::move(*computed);
  SaveWindData(data);
  RedrawWindView();
}

void OnCmdSPWINDAUTOGF() {
  EnterWindView();
  CDlgGFWindPara dialog;
  // Cancel stops the command: nothing is computed or stored.
  if (dialog.DoModal() != IDOK) return;
  kvq::wind::RearmWindParameterReports();
  if (!kvq::wind::CheckWindRunParameters(false)) {
    RefuseWindRun();
    return;
  }
  SpecialWindData* data = GetSpecialWind();
  data->PortalFrameFloorsBelow = dialog.floorsBelow;
  kvq::wind::PortalFrameWind(*data, CPModuleInterface::GetCurFloor());
  SaveWindData(data);
  RedrawWindView();
}
