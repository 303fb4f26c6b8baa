// The display-switch panel of the calculation diagrams, not built yet.
#include "diagrams/DiagramPanel.h"
#include "services/Pending.h"

namespace kvq::diagrams {
// No panel is ever open yet.
void CloseSwitchPanel() {}
void FillLoadCaseItems(const CString&, const LoadCaseItems&) {}
void ShowSwitchPanel(DiagramSettings&, SwitchPanelHandlers) {}
void LocateEntity(int, int) {}
}  // namespace kvq::diagrams

namespace {
const kvq::PendingRoutines kPendingServices(L"diagrams", {L"CloseSwitchPanel", L"FillLoadCaseItems", L"LocateEntity", L"ShowSwitchPanel"});
}  // namespace
