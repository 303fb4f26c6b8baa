// The slab pre-calculation library's command, not built yet: it says so on the command line.
#include "plugin/FrameCommands.h"
#include "services/Pending.h"

KVQ_PENDING_COMMAND(L"frame", DoSlabCalc);
