// Handlers of the special-wind commands: not built yet. Each command says so on the command line.
#include "plugin/CommandHandlers.h"
#include "plugin/pending/PendingCommand.h"

// As with the tower handlers, the literal is the fallback name for a call made outside a host
// command.
void OnCmdSPWINDAUTO() { kvqframe::ReportUnavailable(L"OnCmdSPWINDAUTO"); }
void OnCmdSPWINDAUTOGF() { kvqframe::ReportUnavailable(L"OnCmdSPWINDAUTOGF"); }
// Prints on every call, unlike EnterWindView and LeaveWindView in SubmoduleServices.cpp, which are
// silent.
void RedrawWindView() { kvqframe::ReportUnavailable(L"RedrawWindView"); }
void OnCmdSPWINDSAVE() { kvqframe::ReportUnavailable(L"OnCmdSPWINDSAVE"); }
// Reads nothing and leaves the object as it was; with no return value, the printed line is the one
// sign that no loads came in.
void SpecialWind::Load() { kvqframe::ReportUnavailable(L"SpecialWind::Load"); }
void OnCmdWIND_ROOMMU() { kvqframe::ReportUnavailable(L"OnCmdWIND_ROOMMU"); }
void OnCmdWIND_DIRX() { kvqframe::ReportUnavailable(L"OnCmdWIND_DIRX"); }
void OnCmdWIND_DIRY() { kvqframe::ReportUnavailable(L"OnCmdWIND_DIRY"); }
void OnCmdWIND_NODESET() { kvqframe::ReportUnavailable(L"OnCmdWIND_NODESET"); }
void OnCmdWIND_BEAMSET() { kvqframe::ReportUnavailable(L"OnCmdWIND_BEAMSET"); }
void OnCmdWIND_PDEVSET() { kvqframe::ReportUnavailable(L"OnCmdWIND_PDEVSET"); }
void OnCmdWIND_NODEDEL() { kvqframe::ReportUnavailable(L"OnCmdWIND_NODEDEL"); }
void OnCmdWIND_BEAMDEL() { kvqframe::ReportUnavailable(L"OnCmdWIND_BEAMDEL"); }
void OnCmdWIND_PDEVDEL() { kvqframe::ReportUnavailable(L"OnCmdWIND_PDEVDEL"); }
void OnCmdWIND_BZDEL() { kvqframe::ReportUnavailable(L"OnCmdWIND_BZDEL"); }
void OnCmdWIND_ALLDEL() { kvqframe::ReportUnavailable(L"OnCmdWIND_ALLDEL"); }
// Opens no file, so a missing or damaged one makes no difference to the message.
void ImportWindLoadDat() { kvqframe::ReportUnavailable(L"ImportWindLoadDat"); }
void OnCmdWIND_CUSTDIR() { kvqframe::ReportUnavailable(L"OnCmdWIND_CUSTDIR"); }
