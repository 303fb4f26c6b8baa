// The check stage: load-range protection, the end-fixity and coincident-member checks, and the
// host's analysis-parameter check and the problems of its floor-load transfer relayed into the
// report; then the host model header is re-read.
#include "building/ModelRelationData.h"
#include "building/Parameters.h"
#include "generation/driver/CPProcSS.h"
#include "generation/driver/PipelineSteps.h"
#include "generation/loads/FloorLoadTransferReport.h"
#include "mfc/CString.h"
#include "services/LogManager.h"

#include <vector>

namespace {

// Every message of the host's parameter check becomes a warning of the report, verbatim.
void ReportParamCheck() {
  std::vector<CString> messages;
  kvqPvelCheck(messages);
  for (const CString& message : messages) LogWarning(L"%s", message.GetString());
}

}  // namespace

void CPProcSS::ModelCheck() {
  const kvq::gen::PipelineStep checks[] = {KVQ_STEP(ProtectLoadRange), KVQ_STEP(CheckEndFixity),
                                           KVQ_STEP(CheckCoincidentMembers)};
  for (const auto& check : checks) kvq::gen::RunStep(*this, check);
  ReportParamCheck();
  kvq::gen::ReportFloorLoadTransferProblems();
  Get()->ReadModel();
}
