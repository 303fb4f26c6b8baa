// Handlers of the tower, construction-order and envelope commands that are not built yet: each says so on the command
// line.
#include "services/Pending.h"
#include "tower/Tower.h"

KVQ_PENDING_COMMAND(L"tower", OnCmdTOWER_ENVFLR);
KVQ_PENDING_COMMAND(L"tower", OnCmdTOWER_ENVCOMP);
KVQ_PENDING_COMMAND(L"tower", OnCmdTOWER_ENVCOMPDEL);
KVQ_PENDING_COMMAND(L"tower", OnCmdTOWER_ENVCLEAR);
