// The SAP2000 interface dialog, not built yet: it says so and ends with Cancel.
#include "export/sap2000/Sap2000.h"
#include "services/Pending.h"

ZX_DlgTranSAP::ZX_DlgTranSAP(CWnd*) : CDllDialog(kTemplateId) {}
BOOL ZX_DlgTranSAP::OnInitDialog() {
  CDllDialog::OnInitDialog();
  return kvq::EndPendingDialog(*this, L"ZX_DlgTranSAP");
}

namespace {
const kvq::PendingRoutines kPending(L"export/sap2000", {L"ZX_DlgTranSAP"});
}  // namespace
