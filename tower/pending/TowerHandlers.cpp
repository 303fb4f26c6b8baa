// Handlers of the tower, construction-order and envelope commands that are not built yet: each says so on the command
// line.
#include "plugin/services/Pending.h"
#include "tower/Tower.h"

KVQ_PENDING_COMMAND(L"tower", OnCmdTOWER_AUTO);
KVQ_PENDING_COMMAND(L"tower", OnCmdTOWER_ELEV);
KVQ_PENDING_COMMAND(L"tower", OnCmdTOWER_PLAN);
KVQ_PENDING_COMMAND(L"tower", OnCmdTOWER_CLEAR);
KVQ_PENDING_COMMAND(L"tower", OnCmdTOWER_INPUTAREA);
KVQ_PENDING_COMMAND(L"tower", OnCmdTOWER_INPUTSPLITAREA);
KVQ_PENDING_COMMAND(L"tower", OnCmdTOWER_DELSPLITAREA);
KVQ_PENDING_COMMAND(L"tower", OnCmdTOWER_ADDAREA);
KVQ_PENDING_COMMAND(L"tower", OnCmdTOWER_CUTAREA);
KVQ_PENDING_COMMAND(L"tower", OnCmdTOWER_ZHEDANG);
KVQ_PENDING_COMMAND(L"tower", OnCmdTOWER_TOWNO);
KVQ_PENDING_COMMAND(L"tower", OnCmdTOWER_TOWH);
KVQ_PENDING_COMMAND(L"tower", OnCmdTOWER_TOWDBJQ);
KVQ_PENDING_COMMAND(L"tower", OnCmdTOWER_TOWYBZ);
KVQ_PENDING_COMMAND(L"tower", OnCmdTOWER_TOWJQ);
KVQ_PENDING_COMMAND(L"tower", OnCmdTOWER_TOWGDC);
KVQ_PENDING_COMMAND(L"tower", OnCmdTOWER_TOWCOLUMNC);
KVQ_PENDING_COMMAND(L"tower", OnCmdTOWER_TOWBEAMC);
KVQ_PENDING_COMMAND(L"tower", OnCmdTOWER_TOWWALLC);
KVQ_PENDING_COMMAND(L"tower", OnCmdTOWER_TOWSLABC);
KVQ_PENDING_COMMAND(L"tower", OnCmdTOWER_TOWBRACEC);
KVQ_PENDING_COMMAND(L"tower", OnCmdTOWER_TOWSTEEL);
KVQ_PENDING_COMMAND(L"tower", OnCmdTOWER_MATDLG);
KVQ_PENDING_COMMAND(L"tower", OnCmdTOWER_PARA);
KVQ_PENDING_COMMAND(L"tower", OnCmdTOWER_RESETPROP);
KVQ_PENDING_COMMAND(L"tower", OnCmdTOWER_CLEARSHADE);
KVQ_PENDING_COMMAND(L"tower", OnCmdTOWER_AUTOSGCX);
KVQ_PENDING_COMMAND(L"tower", OnCmdTOWER_SETSGCX);
KVQ_PENDING_COMMAND(L"tower", OnCmdTOWER_SETSGCXLIST);
KVQ_PENDING_COMMAND(L"tower", OnCmdTOWER_SETSGCXGJ);
KVQ_PENDING_COMMAND(L"tower", OnCmdTOWER_ENVFLR);
KVQ_PENDING_COMMAND(L"tower", OnCmdTOWER_ENVCOMP);
KVQ_PENDING_COMMAND(L"tower", OnCmdTOWER_ENVCOMPDEL);
KVQ_PENDING_COMMAND(L"tower", OnCmdTOWER_ENVCLEAR);
void StructureTowerInfo::Draw3D() { kvq::ReportUnavailable(L"StructureTowerInfo::Draw3D"); }

namespace {
const kvq::PendingRoutines kPendingQualified(L"tower", {L"StructureTowerInfo::Draw3D"});
}  // namespace

void LeaveBuildOrderView() {}
void LeaveEnvelopeView() {}
void FreeTowerData() {}
void StructureTowerInfo::OnQuitModule() {}

namespace {
const kvq::PendingRoutines kPendingServices(L"tower", {L"LeaveBuildOrderView", L"LeaveEnvelopeView", L"FreeTowerData",
                                                       L"StructureTowerInfo::OnQuitModule"});
}  // namespace
