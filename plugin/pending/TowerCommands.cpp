// Handlers of the tower, construction-order and envelope commands: not built yet. Each command says so on the command line.
#include "plugin/CommandHandlers.h"
#include "plugin/pending/PendingCommand.h"

// The name handed over by each handler is what the user reads only when no host command is
// running; during a command, ReportUnavailable prints the command's own name. A mistyped name
// would therefore go unnoticed in normal use.
void OnCmdTOWER_AUTO() { kvqframe::ReportUnavailable(L"OnCmdTOWER_AUTO"); }
void OnCmdTOWER_ELEV() { kvqframe::ReportUnavailable(L"OnCmdTOWER_ELEV"); }
void OnCmdTOWER_PLAN() { kvqframe::ReportUnavailable(L"OnCmdTOWER_PLAN"); }
// A member function among free handlers. It draws nothing and prints one line for each call, so a
// caller that redraws repeatedly fills the command line with the same message.
void StructureTowerInfo::Draw3D() { kvqframe::ReportUnavailable(L"StructureTowerInfo::Draw3D"); }
// Changes no tower data. FreeTowerData in SubmoduleServices.cpp does nothing either, but without a
// message.
void OnCmdTOWER_CLEAR() { kvqframe::ReportUnavailable(L"OnCmdTOWER_CLEAR"); }
void OnCmdTOWER_INPUTAREA() { kvqframe::ReportUnavailable(L"OnCmdTOWER_INPUTAREA"); }
void OnCmdTOWER_INPUTSPLITAREA() { kvqframe::ReportUnavailable(L"OnCmdTOWER_INPUTSPLITAREA"); }
// There is no split area to delete, as OnCmdTOWER_INPUTSPLITAREA stores none.
void OnCmdTOWER_DELSPLITAREA() { kvqframe::ReportUnavailable(L"OnCmdTOWER_DELSPLITAREA"); }
void OnCmdTOWER_ADDAREA() { kvqframe::ReportUnavailable(L"OnCmdTOWER_ADDAREA"); }
void OnCmdTOWER_CUTAREA() { kvqframe::ReportUnavailable(L"OnCmdTOWER_CUTAREA"); }
void OnCmdTOWER_ZHEDANG() { kvqframe::ReportUnavailable(L"OnCmdTOWER_ZHEDANG"); }
void OnCmdTOWER_TOWNO() { kvqframe::ReportUnavailable(L"OnCmdTOWER_TOWNO"); }
void OnCmdTOWER_TOWH() { kvqframe::ReportUnavailable(L"OnCmdTOWER_TOWH"); }
void OnCmdTOWER_TOWDBJQ() { kvqframe::ReportUnavailable(L"OnCmdTOWER_TOWDBJQ"); }
void OnCmdTOWER_TOWYBZ() { kvqframe::ReportUnavailable(L"OnCmdTOWER_TOWYBZ"); }
void OnCmdTOWER_TOWJQ() { kvqframe::ReportUnavailable(L"OnCmdTOWER_TOWJQ"); }
void OnCmdTOWER_TOWGDC() { kvqframe::ReportUnavailable(L"OnCmdTOWER_TOWGDC"); }
void OnCmdTOWER_TOWCOLUMNC() { kvqframe::ReportUnavailable(L"OnCmdTOWER_TOWCOLUMNC"); }
void OnCmdTOWER_TOWBEAMC() { kvqframe::ReportUnavailable(L"OnCmdTOWER_TOWBEAMC"); }
void OnCmdTOWER_TOWWALLC() { kvqframe::ReportUnavailable(L"OnCmdTOWER_TOWWALLC"); }
void OnCmdTOWER_TOWSLABC() { kvqframe::ReportUnavailable(L"OnCmdTOWER_TOWSLABC"); }
void OnCmdTOWER_TOWBRACEC() { kvqframe::ReportUnavailable(L"OnCmdTOWER_TOWBRACEC"); }
void OnCmdTOWER_TOWSTEEL() { kvqframe::ReportUnavailable(L"OnCmdTOWER_TOWSTEEL"); }
void OnCmdTOWER_MATDLG() { kvqframe::ReportUnavailable(L"OnCmdTOWER_MATDLG"); }
// The handlers return nothing, so a caller cannot tell from the call that the command did no work.
void OnCmdTOWER_PARA() { kvqframe::ReportUnavailable(L"OnCmdTOWER_PARA"); }
void OnCmdTOWER_RESETPROP() { kvqframe::ReportUnavailable(L"OnCmdTOWER_RESETPROP"); }
void OnCmdTOWER_CLEARSHADE() { kvqframe::ReportUnavailable(L"OnCmdTOWER_CLEARSHADE"); }
void OnCmdTOWER_AUTOSGCX() { kvqframe::ReportUnavailable(L"OnCmdTOWER_AUTOSGCX"); }
void OnCmdTOWER_SETSGCX() { kvqframe::ReportUnavailable(L"OnCmdTOWER_SETSGCX"); }
void OnCmdTOWER_SETSGCXLIST() { kvqframe::ReportUnavailable(L"OnCmdTOWER_SETSGCXLIST"); }
void OnCmdTOWER_SETSGCXGJ() { kvqframe::ReportUnavailable(L"OnCmdTOWER_SETSGCXGJ"); }
void OnCmdTOWER_ENVFLR() { kvqframe::ReportUnavailable(L"OnCmdTOWER_ENVFLR"); }
void OnCmdTOWER_ENVCOMP() { kvqframe::ReportUnavailable(L"OnCmdTOWER_ENVCOMP"); }
void OnCmdTOWER_ENVCOMPDEL() { kvqframe::ReportUnavailable(L"OnCmdTOWER_ENVCOMPDEL"); }
// No handler here shares state with another, so each can be replaced on its own. Its definition
// here must go at the same time, because two definitions of one function do not link.
void OnCmdTOWER_ENVCLEAR() { kvqframe::ReportUnavailable(L"OnCmdTOWER_ENVCLEAR"); }
