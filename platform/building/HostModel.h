#pragma once
// The host's open project: its building model, the current standard floor, and the changes the
// module writes into it (parameters, per-entity properties), kept beside the engineer's model
// document and saved atomically.
#include "building/BuildingModel.h"

#include <filesystem>
#include <string>

namespace kvqhost {

// Opens the building model of a project folder: the one "<name>.building.json" in it, overlaid by
// the saved parameter and property files. On failure the error names the file and the place in
// it, and the project open before stays open and unchanged.
bool OpenBuildingModel(const std::filesystem::path& folder, std::string& error);
// Makes model the open project (tests and tools); folder receives the saved files.
void InstallBuildingModel(BuildingModel model, const std::filesystem::path& folder);
// Saves the per-entity properties the module changed, then closes the project.
bool CloseBuildingModel(std::string& error);
bool IsBuildingModelOpen();

// The open model (empty when none is open).
const BuildingModel& OpenModel();
const std::filesystem::path& ProjectFolder();

// The engineer's model document of the open project, and its side files.
std::filesystem::path ModelDocument();
std::filesystem::path ParameterFile();
std::filesystem::path PropertyFile();

// Saves the per-entity properties now (atomically).
bool SavePropertyChanges(std::string& error);

// How often the host was asked since the project was opened, by function: "kvqRedlyr" (a floor
// loaded), "kvqGetBzcId", "kvqGetLayerProperty", "kvqOpenProjectToMem".
int HostCallCount(const std::string& name);
// The calls the host only records (kvqJzbzc, kvqSetModuleDataState), as "name(a,b)".
const std::vector<std::wstring>& RecordedHostCalls();

}  // namespace kvqhost
