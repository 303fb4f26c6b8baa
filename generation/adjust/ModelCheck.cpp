// The check stage: load-range protection, the end-fixity and coincident-member checks, and the
// host's analysis-parameter check, the values it took from a newer model document, the problems
// of its floor-load transfer relayed into the report and the analysis parameters the members read
// that the project does not give; then the host model header is re-read.
#include "building/DocumentPrecedence.h"
#include "building/ModelRelationData.h"
#include "building/Parameters.h"
#include "generation/adjust/AbsentParameters.h"
#include "generation/driver/CPProcSS.h"
#include "generation/driver/PipelineSteps.h"
#include "generation/loads/FloorLoadTransferReport.h"
#include "mfc/CString.h"
#include "resources/StringTable.h"
#include "resources/strings/ModelCheckStringIds.h"
#include "services/LogManager.h"

#include <vector>

namespace {

// Every message of the host's parameter check becomes a warning of the report, verbatim.
void ReportParamCheck() {
  std::vector<CString> messages;
  kvqPvelCheck(messages);
  for (const CString& message : messages) LogWarning(L"%s", message.GetString());
}

// Every value the model document, edited after a side file was saved, gives differently from that
// file becomes a warning naming both values; the document's was taken when the model was opened.
void ReportDocumentValuesTaken() {
  const CString notSaved = LoadResString(kStrDocumentValueNotSaved);
  for (const kvqhost::DocumentValueTaken& taken : kvqhost::DocumentValuesTaken()) {
    const wchar_t* saved = taken.savedValue.empty() ? notSaved.GetString() : taken.savedValue.c_str();
    if (taken.property)
      LogWarning(LoadResString(kStrDocumentPropertyTaken).GetString(), taken.number, taken.name.c_str(),
                 taken.sideFile.c_str(), taken.documentValue.c_str(), taken.sideFile.c_str(), saved);
    else
      LogWarning(LoadResString(kStrDocumentParameterTaken).GetString(), taken.number, taken.sideFile.c_str(),
                 taken.documentValue.c_str(), taken.sideFile.c_str(), saved);
  }
}

}  // namespace

void CPProcSS::ModelCheck() {
  const kvq::gen::PipelineStep checks[] = {KVQ_STEP(ProtectLoadRange), KVQ_STEP(CheckEndFixity),
                                           KVQ_STEP(CheckCoincidentMembers)};
  for (const auto& check : checks) kvq::gen::RunStep(*this, check);
  ReportParamCheck();
  ReportDocumentValuesTaken();
  kvq::gen::ReportFloorLoadTransferProblems();
  kvq::gen::ReportAbsentParameters(*data);
  Get()->ReadModel();
}
