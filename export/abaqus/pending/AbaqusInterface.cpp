// The ABAQUS and elasto-plastic interface dialogs and the automatic run, not built yet: each says
// so; the dialogs end with Cancel.
#include "export/abaqus/Abaqus.h"
#include "services/Pending.h"

DlgTransAbaqus::DlgTransAbaqus(CWnd*) : CDllDialog(kTemplateId) {}
BOOL DlgTransAbaqus::OnInitDialog() {
  CDllDialog::OnInitDialog();
  return kvq::EndPendingDialog(*this, L"DlgTransAbaqus");
}

CDlgElastoPlasticity::CDlgElastoPlasticity(CWnd*) : CDllDialog(kTemplateId) {}
BOOL CDlgElastoPlasticity::OnInitDialog() {
  CDllDialog::OnInitDialog();
  return kvq::EndPendingDialog(*this, L"CDlgElastoPlasticity");
}

void RunAutoAbaqus(DlgTransAbaqus&) { kvq::ReportUnavailable(L"RunAutoAbaqus"); }

namespace {
const kvq::PendingRoutines kPending(L"export/abaqus", {L"DlgTransAbaqus", L"CDlgElastoPlasticity", L"RunAutoAbaqus"});
}  // namespace
