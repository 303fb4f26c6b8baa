#pragma once
// Reads a building-model document (docs/building-model.md) into a BuildingModel. Every fault,
// syntax, type, reference or duplicate id, throws ModelError naming its place; nothing is returned
// half-read.
#include "building/BuildingModel.h"

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace kvqhost {

constexpr const char* kModelFormat = "kvq-building-model";
constexpr int kModelVersion = 1;
// The model document of a project folder is "<project name>" + this suffix.
constexpr const char* kModelSuffix = ".building.json";
// The most storeys a building may have: the analysis model numbers its objects per natural floor
// in 499 ranges. A longer list is refused at its first storey too many, before the rest is read.
constexpr std::size_t kMaxNaturalFloors = 499;

BuildingModel ReadBuildingModelText(std::string_view text);
// Reads the file; the project name is the file's name without the suffix. Errors start with the
// file's name.
BuildingModel ReadBuildingModelFile(const std::filesystem::path& file);

// Checks every reference and entity id of a model that was read (called by the readers).
void ValidateBuildingModel(const BuildingModel& model);
// Checks that what the model describes can be built: member sizes, materials, members that share
// a joint or a grid line, openings within their walls (called by ValidateBuildingModel).
void CheckBuildingSoundness(const BuildingModel& model);

}  // namespace kvqhost
