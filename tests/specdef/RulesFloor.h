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
#include <string>
#include <vector>

namespace specdeftest {

// One case of a rule table: the member's number on floor 1, the record as the engineer and the
// geometry left it, what else the case changes (parameters, towers, the model) and what follows.
template <class Record>
struct RuleCase {
  std::string name;
  int number = 0;
  std::function<void(Record&)> given;
  std::function<void()> world;
  std::function<void(const Record&)> expect;
};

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

  // Each case on the fixture opened afresh: its world, then the rule on the record it gives.
  template <class Record>
  void Check(const std::vector<RuleCase<Record>>& cases, const std::function<void(Record&, int number)>& rule,
             const Record& initial = {}) {
    for (const RuleCase<Record>& c : cases) {
      SCOPED_TRACE(c.name);
      OpenFresh();
      if (c.world) c.world();
      Record record = initial;
      if (c.given) c.given(record);
      rule(record, c.number);
      c.expect(record);
    }
  }

  // Changes the open model in place (what the document cannot say, or a case's variant of it).
  static void ChangeModel(const std::function<void(kvqhost::BuildingModel&)>& change) {
    kvqhost::BuildingModel model = kvqhost::OpenModel();
    change(model);
    kvqhost::InstallBuildingModel(std::move(model), kvqhost::ProjectFolder());
  }

  // The grades of both standard floors (layer parameters): concrete beams C30, walls C40, columns
  // C35, slabs C25, braces C32 (grade x 10), steel 345.
  static void SetFloorGrades() {
    ChangeModel([](kvqhost::BuildingModel& model) {
      for (auto& floor : model.standardFloors) floor.layerPara = {300, 400, 350, 250, 320, 345};
    });
  }

 private:
  std::optional<OpenProject> project_;
};

}  // namespace specdeftest
