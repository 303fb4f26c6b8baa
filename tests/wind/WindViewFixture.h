#pragma once
// Helpers of the wind view and wind command tests: the small wind-view building, entities of the
// drawing that carry a member identity, and scripted answers of the engineer.
#include "PickScript.h"
#include "building/HostModel.h"
#include "core/HostScript.h"
#include "core/Utf8.h"
#include "host/DrawingDatabase.h"
#include "host/XData.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace windtest {

inline std::filesystem::path WindFixture(const char* file) {
  return std::filesystem::path(KVQ_FIXTURES_DIR) / "wind" / file;
}

// Opens the five-joint floor of tests/fixtures/wind/wind-view.building.json (natural floors 1 and
// 2, ids 11 and 12, share it) as the project, in the current folder.
inline void OpenWindViewBuilding() {
  std::filesystem::copy_file(WindFixture("wind-view.building.json"), "project.building.json");
  std::string error;
  ASSERT_TRUE(kvqhost::OpenBuildingModel(std::filesystem::current_path(), error)) << error;
}

using kvqtest::Answer;
using kvqtest::PlanEntity;

}  // namespace windtest
