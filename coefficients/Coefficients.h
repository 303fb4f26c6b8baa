#pragma once
// Member coefficients, live-load reduction, temperature and fire, as the rest of the module sees
// them: the commands, what the frame runs when the engineer leaves their pages, and the
// coefficients the generation reads.
#include "plugin/services/CommandRows.h"

#include <cstdint>

void OnCmdCLMU_CLCY();
void OnCmdCLMU_CLNCY();
void OnCmdCLMU_BR();
void OnCmdCLMU_BE();
void OnCmdAHW_BE();
void OnCmdCLMU_WAH();
void OnCmdCLMU_GH();
void OnCmdCLMU_RESET();
void OnCmdTEMP_SETNODE();
void OnCmdTEMP_UNITEMP();
void OnCmdTEMP_SETGRAD();
void OnCmdTEMP_AUTOGRAD();
void OnCmdTEMP_DELALL();
void OnCmdSHOWLCS();
void OnCmdTEMP_SHOWFIV();
void OnCmdTEMP_AUTOFIRE();
void OnCmdLLCO_SETBEAM();
void OnCmdLLCO_SETCOLUMN();
void OnCmdLLCO_SETBRACE();
void OnCmdLLCO_SETWALL();
void OnCmdLLCO_SETBEAMM();
void OnCmdLLCO_SETCOLUMNM();
void OnCmdLLCO_SETBRACEM();
void OnCmdLLCO_SETWALLM();
void OnCmdLLCO_CLEARFLR();
void OnCmdLLCO_CLEARALL();

// Save the store of the page and leave its view.
void OnQuitClmuModule();
void OnQuitTempModule();
void OnQuitLlcoModule();

// The engineer's live-load gravity coefficient of a member (floor from 1, kind code, host entity):
// writes it and returns 1; without one writes minus analysis parameter 309 and returns 0. Callers
// take the absolute value.
int32_t GetLiveGravCoef(int32_t floor, int32_t kindCode, int32_t hostEntityId, float& coefficient);
// A brace's effective-length coefficients in and out of plane; 1.0 and 1.0 when unset.
void GetBraceMu(int32_t floor, int32_t hostEntityId, double& inPlane, double& outOfPlane);

namespace kvq::coefficients {
CommandRows Commands();
}  // namespace kvq::coefficients
