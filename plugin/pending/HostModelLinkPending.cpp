// The frame's link to the host's model libraries while those are not built: each call is traced
// and does nothing else; parameters set are kept here, and no floors or configuration values exist.
#include "plugin/HostModelLink.h"

#include "plugin/FrameTrace.h"
#include "plugin/pending/PendingCommand.h"
#include "win/Format.h"

using kvqframe::Trace;

namespace kvqlink {

void ReadModelHeader() { Trace(L"ModelRelationData::ReadModel"); }
void ClearProjectInfo() { Trace(L"wepProjectInfo::ClearData"); }
void SetCodeFamily(int family) { Trace(kvq::FormatWide(L"wepProjectInfo::SetCodeFamily %d", family).c_str()); }
void ClearPlaneResults() { Trace(L"StructModelTransLoad::ClearPlaneResultMem"); }
void ClearRelationExport() { Trace(L"StructModelRelationExport::Clear"); }
FloorTables ReadFloorTables() { return {}; }

void ReloadParameters() { Trace(L"kvqPvelReload"); }
void SaveParameters() { Trace(L"kvqPvelSave"); }
void RefreshParametersByModelChange() { Trace(L"kvqPvelRefreshByModelChange"); }
void SetParameter(int number, int value) { Trace(kvq::FormatWide(L"kvqSetPvel %d %d", number, value).c_str()); }
void SetParameter(int number, float value) {
  Trace(kvq::FormatWide(L"kvqSetPvel %d %g", number, static_cast<double>(value)).c_str());
}
void ExportLegacyParameters() { Trace(L"kvqExportXPara"); }
void LoadLegacyParameters() { Trace(L"kvqLoadXPara"); }

void CloseCheckBar() { Trace(L"StructModelCheck::CloseCheckBar"); }
void ShowModelCheckWithModuleNames(int mode) { Trace(kvq::FormatWide(L"StructModelCheck::ShowCheck %d", mode).c_str()); }
void GenerateModelRelations() { kvqframe::ReportUnavailable(L"StructModelRelationExport::RelGen"); }
void CheckModel() { kvqframe::ReportUnavailable(L"StructModelCheck::Check"); }
void ShowModelCheck() { kvqframe::ReportUnavailable(L"StructModelCheck::ShowCheck"); }

void ReloadProjectFolders() { Trace(L"ProjectFolders::Reload"); }

std::wstring ReadProfileString(const std::wstring&, const wchar_t*, const wchar_t*, const wchar_t* defaultValue) {
  return defaultValue ? defaultValue : L"";
}

}  // namespace kvqlink
