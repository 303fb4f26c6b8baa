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
// Re-reads the host model header and runs the automatic tower analysis on the tower data; saves
// and draws nothing (for sibling modules).
void AutoGenExport();
}

// The floor outline interface file "FloorOutline.txt" in the current folder, with a message that
// says whether it was written (WriteDataForOutline is the export sibling programs call).
void WriteFloorOutline();
void WriteDataForOutline();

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

// The joints of every natural floor assigned to towers (m_vFlrJDTow, one map per host floor):
// the first natural floor on which a joint carrying members stayed outside every tower, or 0.
int AssignNodesToTowers(StructureTowerInfo::CPTowPre& data);
// One floor's joints: each goes to the lowest-numbered tower whose enclosure holds it; then, in one
// pass over the floor's braces, an unassigned end takes the tower of the other end. True when a
// joint with a grid line, a column or a brace stayed without a tower.
bool AssignFloorNodesToTowers(StructureTowerInfo::CPTowPre& data, int floor);
// The tower plan view of a natural floor on its three layers; a floor out of the tower data draws
// nothing. A joint without a tower shows 0 and gets an entry of tower 0 in the joint map.
void DrawTowerPlan(StructureTowerInfo::CPTowPre& data, int floor);
}  // namespace kvq::tower
