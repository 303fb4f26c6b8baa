// The request that the export interfaces publish around their transfer run, and the transfer run
// under it.
#include "generation/Generation.h"

#include "core/ProcessState.h"

namespace kvq::gen {

namespace {

// Holds a copy, so the publisher's object may go afterwards; until one is published, a
// default-constructed request stands here.
BarSubdivisionRequest g_request;
const kvq::core::ResetRegistration kResetRequest(L"bar-subdivision request", kvq::core::ResetOrder::kModule,
                                                 [] { g_request = {}; });

}  // namespace

void PublishBarSubdivisionRequest(const BarSubdivisionRequest& request) { g_request = request; }

const BarSubdivisionRequest& PublishedBarSubdivisionRequest() { return g_request; }

RunOptions TransferOptions(const BarSubdivisionRequest& request) {
  // Any nonzero wallMesherSwitch turns the mesher on; options without a line here keep what
  // RunOptions::Transfer gives them.
  RunOptions options = RunOptions::Transfer(
      request.wallMesherSwitch != 0, MemberDivisionSettings{request.beamCode, request.columnCode, request.braceCode});
  options.allElasticSlabs = request.allElasticSlabs;
  options.ignoreSolidElements = request.ignoreSolidElements;
  return options;
}

// Reads the request at the moment of the call, so publishing has to come first; a later
// publication affects only later runs.
std::shared_ptr<const RunResult> RunRequestedTransfer() { return GenerateAnalysisModel(TransferOptions(g_request)); }

}  // namespace kvq::gen
