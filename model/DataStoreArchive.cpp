// The store's archive operations: the .pmd file of the current folder.
#include "model/DataStore.h"

#include "host/CommandFunc.h"

#include "model/archive/StoreArchive.h"
#include "services/LogManager.h"
#include "resources/StringTable.h"
#include "resources/strings/ModelStringIds.h"
#include "win/Paths.h"

namespace pmd = kvq::model::pmd;

void CPDataSS::Save() {
  const std::wstring name = pmd::ArchiveFileName(elasticSlabVariant);
  const pmd::ArchiveOutcome outcome = pmd::SaveStore(*this, kvq::ToFsPath(name));
  if (!outcome.Succeeded()) {
    LogError(LoadResString(kStrStoreNotSaved), name.c_str(), outcome.error.c_str());
    kvqhost::ReportFileNotWritten(name, outcome.error);
  }
}

void CPDataSS::Load() {
  const std::wstring name = pmd::ArchiveFileName(false);
  const pmd::ArchiveOutcome outcome = pmd::LoadStore(*this, kvq::ToFsPath(name));
  if (!outcome.Succeeded()) LogError(LoadResString(kStrStoreNotLoaded), name.c_str(), outcome.error.c_str());
  if (outcome.fileRead) CurrentAnalysisData = this;
}
