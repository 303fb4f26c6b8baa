// The store's archive operations: the .pmd file of the current folder.
#include "model/DataStore.h"

#include "model/RunFlags.h"
#include "model/archive/StoreArchive.h"
#include "plugin/services/LogManager.h"
#include "win/Paths.h"

namespace pmd = kvq::model::pmd;

void CPDataSS::Save() {
  const std::wstring name = pmd::ArchiveFileName(GenEsbRun);
  const pmd::ArchiveOutcome outcome = pmd::SaveStore(*this, kvq::ToFsPath(name));
  if (!outcome.Succeeded()) LogError(L"分析数据文件 %s 未能保存: %s", name.c_str(), outcome.error.c_str());
}

void CPDataSS::Load() {
  const std::wstring name = pmd::ArchiveFileName(false);
  const pmd::ArchiveOutcome outcome = pmd::LoadStore(*this, kvq::ToFsPath(name));
  if (!outcome.Succeeded()) LogError(L"分析数据文件 %s 未能读入: %s", name.c_str(), outcome.error.c_str());
  if (outcome.fileRead) CurrentAnalysisData = this;
}
