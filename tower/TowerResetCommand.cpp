// TOWER_RESETPROP: throws away what the engineer set on the tower floors' flags and grades and
// recomputes the defaults, then shows the tower properties again.
#include "tower/Tower.h"

void OnCmdTOWER_RESETPROP() {
  StructureTowerInfo::OnEnterModule();
  GetTowerData()->ResetFloorProps();
  StructureTowerInfo::Draw3D();
}
