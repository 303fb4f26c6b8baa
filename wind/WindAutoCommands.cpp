// The commands of the automatic wind: the loads of every floor (SPWINDAUTO), and the portal-frame
// loads of the current floor after the engineer's portal-frame parameters (SPWINDAUTOGF). Both
// open the wind view first, and store and draw the wind data afterwards.
#include "host/VornProgress.h"
#include "services/ModuleInterface.h"
#include "wind/FloorWind.h"
#include "wind/PortalFrameDialog.h"
#include "wind/Wind.h"

void OnCmdSPWINDAUTO() {
  EnterWindView();
  SpecialWindData* data = GetSpecialWind();
  VornProc()->Start();
  kvq::wind::AutoWindAllFloors(*data);
  VornProc()->Finish();
  SaveWindData(data);
  RedrawWindView();
}

void OnCmdSPWINDAUTOGF() {
  EnterWindView();
  CDlgGFWindPara dialog;
  // Cancel stops the command: nothing is computed or stored.
  if (dialog.DoModal() != IDOK) return;
  SpecialWindData* data = GetSpecialWind();
  data->PortalFrameFloorsBelow = dialog.floorsBelow;
  kvq::wind::PortalFrameWind(*data, CPModuleInterface::GetCurFloor());
  SaveWindData(data);
  RedrawWindView();
}
