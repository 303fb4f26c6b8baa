#pragma once
// Multi-tower, construction order and floor outline, as the rest of the module sees them: the
// commands, and what the frame runs when the engineer leaves the tower pages or the module.
#include "plugin/services/CommandRows.h"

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
namespace StructureTowerInfo {
// Closes the tower property panel, saves the tower data, frees the store and leaves the view.
void OnQuitModule();
}  // namespace StructureTowerInfo

// Leave the construction-order and envelope views, saving the tower data.
void LeaveBuildOrderView();
void LeaveEnvelopeView();
// Frees the tower store without saving.
void FreeTowerData();

namespace kvq::tower {
CommandRows Commands();
}  // namespace kvq::tower
