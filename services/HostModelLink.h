#pragma once
// The frame's narrow way to the host's building model, parameter and model-check libraries, the
// configuration files and the project's work folders. Each call is recorded in the frame's trace
// under the host's own name, so that the order of entering and leaving can be checked.
#include <string>
#include <vector>

namespace kvq::services {

// The host model header and project data.
void ReadModelHeader();          // ModelRelationData::ReadModel on Get()
void ClearProjectInfo();         // wepProjectInfo::ClearData
void SetCodeFamily(int family);  // wepProjectInfo::SetCodeFamily
void ClearPlaneResults();        // StructModelTransLoad::ClearPlaneResultMem
void ClearRelationExport();      // StructModelRelationExport::Clear

// The floor tables of the host-model relation object.
struct FloorTables {
  int standardFloors = 0;
  std::vector<int> standardOfNatural;  // per natural floor (from 1), its standard floor
};
FloorTables ReadFloorTables();

// Numbered analysis parameters.
void ReloadParameters();                     // kvqPvelReload
void SaveParameters();                       // kvqPvelSave
void RefreshParametersByModelChange();       // kvqPvelRefreshByModelChange
void SetParameter(int number, int value);    // kvqSetPvel (int)
void SetParameter(int number, float value);  // kvqSetPvel (float)
// kvqExportXPara / kvqLoadXPara on the project's legacy parameter file "<project>.xpara".
void ExportLegacyParameters();
void LoadLegacyParameters();

// The host's model check.
void CloseCheckBar();                          // StructModelCheck::CloseCheckBar
void ShowModelCheckWithModuleNames(int mode);  // SetCustomErrNameFunc(ModelCheckErrorName), ShowCheck(mode)
// The host's showcheck command: StructModelCheck::ShowCheck in the host's own mode.
void ShowModelCheck();

// The project's work folders (the current folder becomes the project folder).
void ReloadProjectFolders();  // ProjectFolders::Reload on GetProjectFolders

// A value of a private-profile (INI) file, read as wide text of up to 260 characters.
std::wstring ReadProfileString(const std::wstring& file, const wchar_t* section, const wchar_t* key,
                               const wchar_t* defaultValue);

}  // namespace kvq::services
