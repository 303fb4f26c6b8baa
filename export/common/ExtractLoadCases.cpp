// The user load cases of the export model, as the host describes them.
#include "building/KvqLoads.h"
#include "export/common/ExportExtraction.h"
#include "mfc/CString.h"
#include "model/DataStore.h"
#include "resources/strings/ExportStringIds.h"
#include "services/ProblemReport.h"

namespace kvq::exporter {

void ExtractLoadCases(const CPDataSS& store, ExportModel& model) {
  for (const int kind : store.loads.usedCases) {
    if (kind <= kFirstUserLoadKind) continue;
    CString name;
    ExportLoadCase loadCase;
    if (kvqGetLoadGkByType(kind, &name, &loadCase.caseNo, &loadCase.hostValue, &loadCase.caseKind) != 1) {
      kvq::services::ReportProblem(kStrExportUnknownLoadCase, kind);
      continue;
    }
    loadCase.name = name.GetString();
    model.loadCases.try_emplace(loadCase.caseNo, loadCase);
  }
}

}  // namespace kvq::exporter
