#pragma once
// The test fixture of the member default rules: the small model of tests/fixtures/specdef/rules-floor
// (a basement-capable floor 1 with walls, openings, columns and braces; a floor 2 above it) opened in
// the test's folder with standard floor 1 current.
#include "SpecDefTestSupport.h"

#include "building/HostModel.h"
#include "building/ModelRelationData.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace specdeftest {

class RulesFloor : public ::testing::Test {
 protected:
  void SetUp() override { OpenFresh(); }
  void TearDown() override { project_.reset(); }

  // The fixture as its document has it (changed where the test says), then SharedParameters.
  void OpenFresh(const std::function<void(nlohmann::json&)>& change = {}) {
    project_.reset();
    project_.emplace("specdef/rules-floor/rules-floor.building.json", change);
    SetFloorGrades();
    Get()->ReadModel();
    Get()->ReadFlr(1);
    SharedParameters();
  }
  // The analysis parameters every case of a test starts from.
  virtual void SharedParameters() {}

  void Reopen() { project_->Reopen(); }

  // The grades of both standard floors (layer parameters): concrete beams C30, walls C40, columns
  // C35, slabs C25, braces C32 (grade x 10), steel 345.
  static void SetFloorGrades() {
    kvqhost::BuildingModel model = kvqhost::OpenModel();
    for (auto& floor : model.standardFloors) floor.layerPara = {300, 400, 350, 250, 320, 345};
    kvqhost::InstallBuildingModel(std::move(model), kvqhost::ProjectFolder());
  }

 private:
  std::optional<OpenProject> project_;
};

}  // namespace specdeftest
