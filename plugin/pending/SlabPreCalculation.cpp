// The slab pre-calculation library's command: not built yet. Each command says so on the command line.
#include "plugin/CommandHandlers.h"
#include "plugin/pending/PendingCommand.h"

void DoSlabCalc() { kvqframe::ReportUnavailable(L"DoSlabCalc"); }
