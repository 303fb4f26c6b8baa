#pragma once
// Helpers of the building-model tests: the fixture project, and a project folder made from a
// changed copy of it.
#include "TempFolder.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>

namespace buildingtest {

inline std::filesystem::path FixtureFolder(const std::string& name) {
  return std::filesystem::path(KVQ_FIXTURES_DIR) / "building" / name;
}

inline std::filesystem::path TwoStandardFloors() { return FixtureFolder("two-standard-floors"); }

inline nlohmann::json FixtureDocument() {
  return nlohmann::json::parse(kvqtest::ReadBytes(TwoStandardFloors() / "two-standard-floors.building.json"));
}

// Writes text as the model document of a project named "project" in folder.
inline void WriteProject(const kvqtest::TempFolder& folder, const std::string& text) {
  kvqtest::WriteBytes(folder / "project.building.json", text);
}

// Copies the fixture project into folder (model document only).
inline void CopyFixture(const kvqtest::TempFolder& folder) { WriteProject(folder, FixtureDocument().dump(1)); }

}  // namespace buildingtest
