// TOWER_AUTOSGCX: builds the construction order anew and offers to drop the steps the engineer gave
// single members.
#include "tower/Tower.h"

#include "mfc/MessageBox.h"
#include "resources/StringTable.h"
#include "resources/strings/TowerStringIds.h"

void OnCmdTOWER_AUTOSGCX() {
  StructureTowerInfo::OnEnterModule();
  StructureTowerInfo::CPTowPre* data = GetTowerData();
  data->GenBuildOrder();
  // No is the default: a run without an answer keeps what the engineer set.
  if (!data->m_mapSGCX.empty() &&
      AfxMessageBox(LoadResString(kStrBuildOrderDropMemberSteps), MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) == IDYES)
    data->m_mapSGCX.clear();
  StructureTowerInfo::Draw3D();
}
