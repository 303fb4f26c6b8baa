// Handlers of the special-wind commands that are not built yet: each says so on the command line.
#include "services/Pending.h"
#include "wind/Wind.h"

KVQ_PENDING_COMMAND(L"wind", OnCmdSPWINDAUTO);
KVQ_PENDING_COMMAND(L"wind", OnCmdSPWINDAUTOGF);
KVQ_PENDING_COMMAND(L"wind", RedrawWindView);
KVQ_PENDING_COMMAND(L"wind", OnCmdWIND_BEAMSET);
KVQ_PENDING_COMMAND(L"wind", ImportWindLoadDat);
KVQ_PENDING_COMMAND(L"wind", OnCmdWIND_CUSTDIR);
void EnterWindView() {}
QManagerWnd* GetWindDirPanel() { return nullptr; }
void CloseWindDirPanel() {}
void LeaveWindView() {}

namespace {
const kvq::PendingRoutines kPendingServices(L"wind", {L"EnterWindView", L"GetWindDirPanel", L"CloseWindDirPanel",
                                                      L"LeaveWindView"});
}  // namespace
