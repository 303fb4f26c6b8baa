// The frame's link to the host's building model and parameters while those are not built: each
// call is traced and does nothing else, and the model has no floors.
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

void GenerateModelRelations() { kvqframe::ReportUnavailable(L"StructModelRelationExport::RelGen"); }

}  // namespace kvqlink
