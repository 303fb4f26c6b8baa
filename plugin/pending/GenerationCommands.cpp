// Handlers of the generation commands: not built yet. Each command says so on the command line.
#include "plugin/CommandHandlers.h"
#include "plugin/pending/PendingCommand.h"

void OnCmdGenData() { kvqframe::ReportUnavailable(L"OnCmdGenData"); }
void OnCmdGenCheck() { kvqframe::ReportUnavailable(L"OnCmdGenCheck"); }
