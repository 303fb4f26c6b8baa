// The .s2k file of a SAP2000 model, not built yet: the run stops after the model's check and says
// that no file was written.
#include "export/sap2000/SapRun.h"
#include "resources/strings/Sap2000StringIds.h"
#include "services/Pending.h"
#include "services/ProblemReport.h"

namespace kvq::sap2000 {

bool WriteS2kFile(const SapModel&, const std::wstring&, const SapProgress&) {
  kvq::services::ReportProblem(kStrSapWriterNotBuilt);
  return false;
}

namespace {
const kvq::PendingRoutines kPending(L"export/sap2000", {L"WriteS2kFile"});
}  // namespace

}  // namespace kvq::sap2000
