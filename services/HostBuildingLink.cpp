// The frame's link to the host's building model, model relations and analysis parameters.
#include "services/HostModelLink.h"

#include "building/HostModel.h"
#include "building/LoadLibraries.h"
#include "building/ModelRelationData.h"
#include "building/ModelRelationExport.h"
#include "building/Parameters.h"
#include "building/WepModel.h"
#include "services/FrameTrace.h"
#include "win/Format.h"

namespace kvq::services {

namespace {
// The legacy parameter file of the project: "<project>.xpara" in the project folder.
std::wstring LegacyParameterFile() {
  return (kvqhost::ProjectFolder() / (kvqhost::OpenModel().projectName + L".xpara")).wstring();
}
}  // namespace

void ReadModelHeader() {
  Trace(L"ModelRelationData::ReadModel");
  Get()->ReadModel();
}

void ClearProjectInfo() {
  Trace(L"wepProjectInfo::ClearData");
  wepProjectInfo::Instance().ClearData();
}

void SetCodeFamily(int family) {
  Trace(kvq::FormatWide(L"wepProjectInfo::SetCodeFamily %d", family).c_str());
  wepProjectInfo::Instance().SetCodeFamily(family);
}

void ClearPlaneResults() {
  Trace(L"StructModelTransLoad::ClearPlaneResultMem");
  StructModelTransLoad::ClearPlaneResultMem();
}

void ClearRelationExport() {
  Trace(L"StructModelRelationExport::Clear");
  StructModelRelationExport::Clear();
}

FloorTables ReadFloorTables() {
  const ModelRelationData* model = Get();
  FloorTables floors;
  if (model->standardCount) floors.standardFloors = *model->standardCount;
  if (model->naturalCount && model->naturalToStandard && *model->naturalCount > 0)
    floors.standardOfNatural.assign(model->naturalToStandard, model->naturalToStandard + *model->naturalCount);
  return floors;
}

void ReloadParameters() {
  Trace(L"kvqPvelReload");
  kvqPvelReload();
}

void SaveParameters() {
  Trace(L"kvqPvelSave");
  kvqPvelSave();
}

void RefreshParametersByModelChange() {
  Trace(L"kvqPvelRefreshByModelChange");
  kvqPvelRefreshByModelChange();
}

void SetParameter(int number, int value) {
  Trace(kvq::FormatWide(L"kvqSetPvel %d %d", number, value).c_str());
  kvqSetPvel(number, value);
}

void SetParameter(int number, float value) {
  Trace(kvq::FormatWide(L"kvqSetPvel %d %g", number, static_cast<double>(value)).c_str());
  kvqSetPvel(number, value);
}

// Without an open project there is no legacy file to write or read.
void ExportLegacyParameters() {
  Trace(L"kvqExportXPara");
  if (kvqhost::IsBuildingModelOpen()) kvqExportXPara(LegacyParameterFile().c_str());
}

void LoadLegacyParameters() {
  Trace(L"kvqLoadXPara");
  if (kvqhost::IsBuildingModelOpen()) kvqLoadXPara(LegacyParameterFile().c_str());
}

}  // namespace kvq::services
