// One MIDAS Gen conversion: the build, then the file.
#include "export/midas/MidasExportJob.h"

#include "export/midas/MgtWriter.h"
#include "resources/strings/MidasStringIds.h"
#include "services/ProblemReport.h"

namespace kvq::midas {

void MissingReferences::Report(const wchar_t* table, const std::wstring& key) {
  if (seen_.emplace(table, key).second) kvq::services::ReportProblem(kStrMidasMissingRecord, table, key.c_str());
}

bool RunMidasExport(MidasExportJob& job, const CPDataSS& store) {
  FillMidasModel(job, store);
  return WriteMgtFile(job);
}

}  // namespace kvq::midas
