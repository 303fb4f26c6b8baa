// TOWER_AUTO: the settings of the automatic tower analysis, then the analysis (with the settings as
// they were when the dialog was cancelled), saved and shown in 3D.
#include "tower/Tower.h"
#include "tower/TowerAutoDialog.h"

#include "host/CommandFunc.h"
#include "host/VornProgress.h"
#include "mfc/WinApp.h"
#include "resources/StringTable.h"

void OnCmdTOWER_AUTO() {
  {
    ResourceHandleScope moduleResources(kvq::res::KvqModuleInstance());
    CDlgTowerAutoPara dialog;
    dialog.DoModal();
  }
  StructureTowerInfo::OnEnterModule();
  CVornProgress* progress = VornProc();
  progress->Start();
  GetTowerData()->AutoTowerAnalysis();
  progress->Finish();
  GetTowerData()->SaveTowerData();
  StructureTowerInfo::Draw3D();
  CommandFunc::RunCommand(L"trfview");
  CommandFunc::RunCommand(L"zoomall");
}
