// The ETABS interface dialog, not built yet: it says so and ends with Cancel.
#include "export/etabs/Etabs.h"
#include "services/Pending.h"

DlgKvqToEtabs::DlgKvqToEtabs(CWnd*) : CDllDialog(kTemplateId) {}
BOOL DlgKvqToEtabs::OnInitDialog() {
  CDllDialog::OnInitDialog();
  return kvq::EndPendingDialog(*this, L"DlgKvqToEtabs");
}

namespace {
const kvq::PendingRoutines kPending(L"export/etabs", {L"DlgKvqToEtabs"});
}  // namespace
