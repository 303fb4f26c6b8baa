// Handlers of the special-wind commands that are not built yet: each says so on the command line.
#include "services/Pending.h"
#include "wind/Wind.h"

KVQ_PENDING_COMMAND(L"wind", ImportWindLoadDat);
