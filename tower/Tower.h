#pragma once
// Multi-tower, construction order and floor outline, as the rest of the module sees them: the
// commands, what the frame runs when the engineer leaves the tower pages or the module, the tower
// data with its queries, and the floor regions and tower region search.
#include "services/CommandRows.h"
#include "tower/FloorRegions.h"
#include "tower/TowerData.h"
#include "tower/TowerRegionSearch.h"

void OnCmdTOWER_AUTO();
void OnCmdTOWER_ELEV();
void OnCmdTOWER_PLAN();
void OnCmdTOWER_CLEAR();
void OnCmdTOWER_INPUTAREA();
void OnCmdTOWER_INPUTSPLITAREA();
void OnCmdTOWER_DELSPLITAREA();
void OnCmdTOWER_ADDAREA();
void OnCmdTOWER_CUTAREA();
void OnCmdTOWER_ZHEDANG();
void OnCmdTOWER_TOWNO();
void OnCmdTOWER_TOWH();
void OnCmdTOWER_TOWDBJQ();
void OnCmdTOWER_TOWYBZ();
void OnCmdTOWER_TOWJQ();
void OnCmdTOWER_TOWGDC();
void OnCmdTOWER_TOWCOLUMNC();
void OnCmdTOWER_TOWBEAMC();
void OnCmdTOWER_TOWWALLC();
void OnCmdTOWER_TOWSLABC();
void OnCmdTOWER_TOWBRACEC();
void OnCmdTOWER_TOWSTEEL();
void OnCmdTOWER_MATDLG();
void OnCmdTOWER_PARA();
void OnCmdTOWER_RESETPROP();
void OnCmdTOWER_CLEARSHADE();
void OnCmdTOWER_AUTOSGCX();
void OnCmdTOWER_SETSGCX();
void OnCmdTOWER_SETSGCXLIST();
void OnCmdTOWER_SETSGCXGJ();
void OnCmdTOWER_ENVFLR();
void OnCmdTOWER_ENVCOMP();
void OnCmdTOWER_ENVCOMPDEL();
void OnCmdTOWER_ENVCLEAR();
namespace StructureTowerInfo {
void Draw3D();
}

// Leave the construction-order and envelope views (when current), saving the tower data.
void LeaveBuildOrderView();
void LeaveEnvelopeView();

namespace kvq::tower {
// Saves the tower data when it exists and is the project's (read from the project or built by the
// analysis); an object that never was holds nothing that should replace the stored section.
void SaveProjectTowerData();
}  // namespace kvq::tower

namespace kvq::tower {
CommandRows Commands();
}  // namespace kvq::tower
