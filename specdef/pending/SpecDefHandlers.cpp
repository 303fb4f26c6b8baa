// Handlers of the special-definition commands that are not built yet: each says so on the command line.
#include "services/Pending.h"
#include "specdef/SpecDef.h"

KVQ_PENDING_COMMAND(L"specdef", OnCmdSPECSLAB_LCS);
KVQ_PENDING_COMMAND(L"specdef", OnCmdSPECNODE_ADDM);
KVQ_PENDING_COMMAND(L"specdef", OnCmdSPECNODE_LCS);
KVQ_PENDING_COMMAND(L"specdef", OnCmdSPECNODE_SUP);
KVQ_PENDING_COMMAND(L"specdef", OnCmdSPECNODE_CONS1);
KVQ_PENDING_COMMAND(L"specdef", OnCmdSPECNODE_CONS1EX);
KVQ_PENDING_COMMAND(L"specdef", OnCmdSPECNODE_CONS2);
KVQ_PENDING_COMMAND(L"specdef", OnCmdSPECNODE_DSP);
