// When the tower data comes into being, is saved and goes: the module's entry and exit, the
// construction-order and envelope view exits, and the entry points for sibling modules.
#include "tower/Tower.h"
#include "tower/TowerPanels.h"

#include "building/WepModel.h"
#include "host/GraphicFunc.h"
#include "host/VornProgress.h"
#include "services/HostModelLink.h"
#include "services/ModeView.h"
#include "services/ModuleInterface.h"
#include "services/NaturalFloors.h"
#include "services/PropertyPanel.h"
#include "resources/StringTable.h"
#include "resources/strings/TowerStringIds.h"

namespace kvq::tower {

void SaveProjectTowerData() {
  if (TowerDataExists() && GetTowerData()->m_bProjectData) GetTowerData()->SaveTowerData();
}

}  // namespace kvq::tower

namespace StructureTowerInfo {

void Init() {
  CPTowPre* data = GetTowerData();
  const int loaded = data->LoadTowerData();
  if (loaded == 1 && static_cast<int>(data->m_vFlrTow.size()) == kvq::services::NaturalFloorCount()) return;
  CVornProgress* progress = VornProc();
  progress->Start();
  if (loaded == 1) progress->SetText(LoadResString(kStrTowerFloorsChanged));
  data->AutoTowerAnalysis();
  progress->Finish();
  kvq::tower::SaveProjectTowerData();
}

void Load() { GetTowerData()->LoadTowerData(); }

void OnEnterModule() {
  CloseTowPropDispPanel();
  if (CPModuleInterface::IsMode(kModeTower)) return;
  LeaveBuildOrderView();
  CPModuleInterface::SetMode(kModeTower);
  kvq::services::ReadModelHeader();
  CPModuleInterface::FillFloorCombo(2);
  wepProjectInfo::Instance().LoadProjectInfo();
  Init();
}

void OnQuitModule() {
  CloseTowPropDispPanel();
  kvq::tower::SaveProjectTowerData();
  FreeTowerData();
  kvq::services::LeaveModeView();
}

void Quit() {
  kvq::tower::SaveProjectTowerData();
  GraphicFunc::ClearCurrentMdl();
  FreeTowerData();
}

}  // namespace StructureTowerInfo

void MultiTowerTest() { StructureTowerInfo::Init(); }

void LeaveBuildOrderView() {
  if (!CPModuleInterface::IsMode(kModeBuildOrder)) return;
  kvq::tower::SaveProjectTowerData();
  ClosePropertyPanel();
  kvq::services::LeaveModeView();
}

void LeaveEnvelopeView() {
  if (!CPModuleInterface::IsMode(kModeEnvelope)) return;
  kvq::tower::SaveProjectTowerData();
  CloseBuildOrderGJPanel();
  kvq::services::LeaveModeView();
}
