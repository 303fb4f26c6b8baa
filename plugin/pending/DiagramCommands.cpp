// Handlers of the calculation-diagram commands: not built yet. Each command says so on the command line.
#include "plugin/CommandHandlers.h"
#include "plugin/pending/PendingCommand.h"

void OnCmdJsjtplan() { kvqframe::ReportUnavailable(L"OnCmdJsjtplan"); }
void OnCmdJsjt3d() { kvqframe::ReportUnavailable(L"OnCmdJsjt3d"); }
void OnCmdJsjt3dall() { kvqframe::ReportUnavailable(L"OnCmdJsjt3dall"); }
void OnCmdJsjt3dmulti() { kvqframe::ReportUnavailable(L"OnCmdJsjt3dmulti"); }
void OnCmdJsjt3dat() { kvqframe::ReportUnavailable(L"OnCmdJsjt3dat"); }
void OnCmdJsjt3dbo() { kvqframe::ReportUnavailable(L"OnCmdJsjt3dbo"); }
void OnCmdJsjtsolid() { kvqframe::ReportUnavailable(L"OnCmdJsjtsolid"); }
