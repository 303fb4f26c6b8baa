// Handlers of the coefficient, live-load reduction and temperature commands: not built yet. Each command says so on the command line.
#include "plugin/CommandHandlers.h"
#include "plugin/pending/PendingCommand.h"

// The text passed on is the handler's own name, a plain literal that does not follow a rename of
// the function; both must be changed together.
void OnCmdCLMU_CLCY() { kvqframe::ReportUnavailable(L"OnCmdCLMU_CLCY"); }
void OnCmdCLMU_CLNCY() { kvqframe::ReportUnavailable(L"OnCmdCLMU_CLNCY"); }
void OnCmdCLMU_BR() { kvqframe::ReportUnavailable(L"OnCmdCLMU_BR"); }
void OnCmdCLMU_BE() { kvqframe::ReportUnavailable(L"OnCmdCLMU_BE"); }
void OnCmdAHW_BE() { kvqframe::ReportUnavailable(L"OnCmdAHW_BE"); }
void OnCmdCLMU_WAH() { kvqframe::ReportUnavailable(L"OnCmdCLMU_WAH"); }
void OnCmdCLMU_GH() { kvqframe::ReportUnavailable(L"OnCmdCLMU_GH"); }
void OnCmdCLMU_RESET() { kvqframe::ReportUnavailable(L"OnCmdCLMU_RESET"); }
// These are ordinary definitions, unlike the weak ReleaseAnalysisData, so a second definition of
// the same handler elsewhere in the program clashes at link time. The line here has to go when a
// working handler comes in.
void OnCmdTEMP_SETNODE() { kvqframe::ReportUnavailable(L"OnCmdTEMP_SETNODE"); }
void OnCmdTEMP_UNITEMP() { kvqframe::ReportUnavailable(L"OnCmdTEMP_UNITEMP"); }
void OnCmdTEMP_SETGRAD() { kvqframe::ReportUnavailable(L"OnCmdTEMP_SETGRAD"); }
void OnCmdTEMP_AUTOGRAD() { kvqframe::ReportUnavailable(L"OnCmdTEMP_AUTOGRAD"); }
void OnCmdTEMP_DELALL() { kvqframe::ReportUnavailable(L"OnCmdTEMP_DELALL"); }
// This name has no TEMP_ prefix although it stands among the temperature handlers, so a search by
// prefix misses it.
void OnCmdSHOWLCS() { kvqframe::ReportUnavailable(L"OnCmdSHOWLCS"); }
void OnCmdTEMP_SHOWFIV() { kvqframe::ReportUnavailable(L"OnCmdTEMP_SHOWFIV"); }
void OnCmdTEMP_AUTOFIRE() { kvqframe::ReportUnavailable(L"OnCmdTEMP_AUTOFIRE"); }
void OnCmdLLCO_SETBEAM() { kvqframe::ReportUnavailable(L"OnCmdLLCO_SETBEAM"); }
void OnCmdLLCO_SETCOLUMN() { kvqframe::ReportUnavailable(L"OnCmdLLCO_SETCOLUMN"); }
void OnCmdLLCO_SETBRACE() { kvqframe::ReportUnavailable(L"OnCmdLLCO_SETBRACE"); }
void OnCmdLLCO_SETWALL() { kvqframe::ReportUnavailable(L"OnCmdLLCO_SETWALL"); }
// This name and the next three differ from the four above only by a final M, and so do their
// reported texts; a wrong literal would point to the other handler.
void OnCmdLLCO_SETBEAMM() { kvqframe::ReportUnavailable(L"OnCmdLLCO_SETBEAMM"); }
void OnCmdLLCO_SETCOLUMNM() { kvqframe::ReportUnavailable(L"OnCmdLLCO_SETCOLUMNM"); }
void OnCmdLLCO_SETBRACEM() { kvqframe::ReportUnavailable(L"OnCmdLLCO_SETBRACEM"); }
void OnCmdLLCO_SETWALLM() { kvqframe::ReportUnavailable(L"OnCmdLLCO_SETWALLM"); }
void OnCmdLLCO_CLEARFLR() { kvqframe::ReportUnavailable(L"OnCmdLLCO_CLEARFLR"); }
void OnCmdLLCO_CLEARALL() { kvqframe::ReportUnavailable(L"OnCmdLLCO_CLEARALL"); }
