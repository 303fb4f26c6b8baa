#include "model/AnalysisHost.h"

#include "plugin/LogManager.h"

namespace {
const AnalysisHostAccess kDefaultAccess;
const AnalysisHostAccess* installedAccess = nullptr;
}  // namespace

float AnalysisHostAccess::ParameterValue(int) const { return 0.0f; }

bool AnalysisHostAccess::LoadType(int, HostLoadType&) const { return false; }

int AnalysisHostAccess::SolidElementSetting(int, int) const { return 0; }

void AnalysisHostAccess::ShowMessage(const CString& text) const { LogWarning(L"%s", text.GetString()); }

void SetAnalysisHostAccess(const AnalysisHostAccess* access) { installedAccess = access; }

const AnalysisHostAccess& AnalysisHost() { return installedAccess ? *installedAccess : kDefaultAccess; }
