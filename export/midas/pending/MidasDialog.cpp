// The MIDAS Gen interface dialog, not built yet: it says so and ends with Cancel.
#include "export/midas/Midas.h"
#include "services/Pending.h"

DlgTransMidas::DlgTransMidas(CWnd*) : CDllDialog(kTemplateId) {}
BOOL DlgTransMidas::OnInitDialog() {
  CDllDialog::OnInitDialog();
  return kvq::EndPendingDialog(*this, L"DlgTransMidas");
}

namespace {
const kvq::PendingRoutines kPending(L"export/midas", {L"DlgTransMidas"});
}  // namespace
