// Handlers of the calculation-diagram commands that are not built yet: each says so on the command line.
#include "diagrams/DiagramPanel.h"
#include "diagrams/Diagrams.h"
#include "services/Pending.h"

KVQ_PENDING_COMMAND(L"diagrams", OnCmdJsjt3d);
KVQ_PENDING_COMMAND(L"diagrams", OnCmdJsjt3dall);
KVQ_PENDING_COMMAND(L"diagrams", OnCmdJsjt3dmulti);
KVQ_PENDING_COMMAND(L"diagrams", OnCmdJsjt3dat);
KVQ_PENDING_COMMAND(L"diagrams", OnCmdJsjt3dbo);

namespace kvq::diagrams {
// No panel is ever open yet.
void CloseSwitchPanel() {}
void FillLoadCaseItems(const CString&, const LoadCaseItems&) {}
}  // namespace kvq::diagrams

namespace {
const kvq::PendingRoutines kPendingServices(L"diagrams", {L"CloseSwitchPanel", L"FillLoadCaseItems"});
}  // namespace
