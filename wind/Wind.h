#pragma once
// Special wind loads, as the rest of the module sees them: the commands, the wind view the frame
// opens for one direction, and what the frame runs when the engineer leaves the wind page.
#include "plugin/services/CommandRows.h"

class QManagerWnd;

void OnCmdSPWINDAUTO();
void OnCmdSPWINDAUTOGF();
void RedrawWindView();
void OnCmdSPWINDSAVE();
void OnCmdWIND_ROOMMU();
void OnCmdWIND_DIRX();
void OnCmdWIND_DIRY();
void OnCmdWIND_NODESET();
void OnCmdWIND_BEAMSET();
void OnCmdWIND_PDEVSET();
void OnCmdWIND_NODEDEL();
void OnCmdWIND_BEAMDEL();
void OnCmdWIND_PDEVDEL();
void OnCmdWIND_BZDEL();
void OnCmdWIND_ALLDEL();
void ImportWindLoadDat();
void OnCmdWIND_CUSTDIR();
namespace SpecialWind {
void Load();
}

// Opens the wind view unless it is open.
void EnterWindView();
// 0 answers the current wind case; another index makes the case of that direction current.
int WindCaseId(int directionIndex);
// The wind-direction docked panel, made on first use, and its closing.
QManagerWnd* GetWindDirPanel();
void CloseWindDirPanel();
// Frees the wind-data store without saving.
void FreeSpecialWind();
// Saves the wind data and leaves the wind view.
void LeaveWindView();

namespace kvq::wind {
CommandRows Commands();
}  // namespace kvq::wind
