// Handlers of the temperature and fire commands that are not built yet: each says so on the command line.
#include "coefficients/Coefficients.h"
#include "services/Pending.h"

KVQ_PENDING_COMMAND(L"coefficients", OnCmdTEMP_SETNODE);
KVQ_PENDING_COMMAND(L"coefficients", OnCmdTEMP_UNITEMP);
KVQ_PENDING_COMMAND(L"coefficients", OnCmdTEMP_SETGRAD);
KVQ_PENDING_COMMAND(L"coefficients", OnCmdTEMP_AUTOGRAD);
KVQ_PENDING_COMMAND(L"coefficients", OnCmdTEMP_DELALL);
KVQ_PENDING_COMMAND(L"coefficients", OnCmdSHOWLCS);
KVQ_PENDING_COMMAND(L"coefficients", OnCmdTEMP_SHOWFIV);
KVQ_PENDING_COMMAND(L"coefficients", OnCmdTEMP_AUTOFIRE);
