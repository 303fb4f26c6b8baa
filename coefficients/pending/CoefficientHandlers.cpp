// Handlers of the coefficient, live-load reduction and temperature commands that are not built yet: each says so on the
// command line.
#include "coefficients/Coefficients.h"
#include "services/Pending.h"

KVQ_PENDING_COMMAND(L"coefficients", OnCmdLLCO_SETBEAM);
KVQ_PENDING_COMMAND(L"coefficients", OnCmdLLCO_SETCOLUMN);
KVQ_PENDING_COMMAND(L"coefficients", OnCmdLLCO_SETBRACE);
KVQ_PENDING_COMMAND(L"coefficients", OnCmdLLCO_SETWALL);
KVQ_PENDING_COMMAND(L"coefficients", OnCmdLLCO_SETBEAMM);
KVQ_PENDING_COMMAND(L"coefficients", OnCmdLLCO_SETCOLUMNM);
KVQ_PENDING_COMMAND(L"coefficients", OnCmdLLCO_SETBRACEM);
KVQ_PENDING_COMMAND(L"coefficients", OnCmdLLCO_SETWALLM);
KVQ_PENDING_COMMAND(L"coefficients", OnCmdLLCO_CLEARFLR);
KVQ_PENDING_COMMAND(L"coefficients", OnCmdLLCO_CLEARALL);
