#pragma once
// Helpers of the special-definition tests: a project open in the test's folder, the arrays the
// host model stores, and analysis parameters.
#include "TempFolder.h"
#include "building/HostModel.h"
#include "building/Parameters.h"
#include "building/Properties.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace specdeftest {

// The fixture project (changed by the test where it says) copied into the test's folder and
// opened; closed, saving what changed, at the end.
class OpenProject {
 public:
  explicit OpenProject(const std::function<void(nlohmann::json&)>& change = {})
      : OpenProject("building/two-standard-floors/two-standard-floors.building.json", change) {}
  // Another fixture model, by its path under the fixtures folder.
  OpenProject(const std::string& fixture, const std::function<void(nlohmann::json&)>& change) {
    const auto path = std::filesystem::path(KVQ_FIXTURES_DIR) / fixture;
    nlohmann::json document = nlohmann::json::parse(kvqtest::ReadBytes(path));
    if (change) change(document);
    kvqtest::WriteBytes("project.building.json", document.dump(1));
    Open();
  }
  // A model document the test made, as a new project: what an earlier project in the folder saved
  // beside its model is gone.
  explicit OpenProject(const nlohmann::json& document) {
    for (const char* saved : {"project.properties.json", "project.parameters.json"}) std::filesystem::remove(saved);
    kvqtest::WriteBytes("project.building.json", document.dump());
    Open();
  }
  ~OpenProject() { Close(); }
  OpenProject(const OpenProject&) = delete;
  OpenProject& operator=(const OpenProject&) = delete;

  // Closes the project, saving the properties written, and opens it again.
  void Reopen() {
    Close();
    Open();
  }

 private:
  void Open() {
    std::string error;
    ASSERT_TRUE(kvqhost::OpenBuildingModel(std::filesystem::current_path(), error)) << error;
  }
  void Close() {
    std::string error;
    EXPECT_TRUE(kvqhost::CloseBuildingModel(error)) << error;
  }
};

// The array property name of entity id as the host holds it; empty when it has none.
inline std::vector<double> Stored(int id, const wchar_t* name) {
  int type = 0;
  int count = 0;
  kvqGetLayerPropertyEx(id, name, &type, &count, nullptr, 0);
  std::vector<double> values(static_cast<std::size_t>(count));
  kvqGetLayerPropertyEx(id, name, &type, &count, values.data(), count);
  return type == 27 ? values : std::vector<double>();
}

// A scalar property as a double; nothing when the entity has none.
inline std::optional<double> StoredScalar(int id, const wchar_t* name) {
  int type = 0;
  double value = 0.0;
  if (!kvqGetLayerProperty(id, name, &type, nullptr, &value, nullptr)) return std::nullopt;
  return value;
}

inline void SetParameters(std::initializer_list<std::pair<int, int>> parameters) {
  for (const auto& [number, value] : parameters) kvqSetPvel(number, value);
}

inline void SetFloatParameters(std::initializer_list<std::pair<int, float>> parameters) {
  for (const auto& [number, value] : parameters) kvqSetPvel(number, value);
}

}  // namespace specdeftest
