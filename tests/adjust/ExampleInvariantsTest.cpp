// The adjustment stage on the bundled examples leaves a sound model: no grid line is a point, every
// wall keeps three edges, and nothing names a node, grid line or member that is gone.
#include "NodeMergeFixture.h"

#include "building/HostModel.h"

#include "building/ModelReader.h"

#include <nlohmann/json.hpp>

#include <filesystem>

namespace mergetest {
namespace {

// Runs loading and adjustment on whole buildings and expects ModelFaults to return an empty
// string. Bundled examples come through the project folder, a small two-storey building through
// JSON text built in memory. Each run has its own local data store, which CurrentAnalysisData
// points at before LoadModel and then ModelAdjust work on it.
class ExampleAdjustment : public NodeMergeTest {
 protected:
  void Open(const char* name) {
    // The folder is reused from one example to the next, so the previous building file has to go
    // before the new one is copied in.
    for (const auto& entry : std::filesystem::directory_iterator(project.path()))
      if (entry.path().string().ends_with(".building.json")) std::filesystem::remove(entry.path());
    kvqtest::CopyExample(name, project.path());
    std::string error;
    ASSERT_TRUE(kvqhost::OpenBuildingModel(project.path(), error)) << error;
  }
};

TEST_F(ExampleAdjustment, LeavesNoPointLinesNoThinWallsAndNoDanglingReferences) {
  for (const char* name : {"frame-2storey", "frame-shear-wall"}) {
    Open(name);
    CPDataSS example;
    CurrentAnalysisData = &example;
    CPProcSS stages(&example);
    stages.LoadModel();
    stages.ModelAdjust();
    // An empty model would have no faults to report, so the check below means something only if
    // lines are left.
    EXPECT_FALSE(example.gridLines.empty()) << name;
    EXPECT_EQ(ModelFaults(example), "") << name;
    // The local store dies at the end of this pass; the global pointer must not outlive it.
    CurrentAnalysisData = &store;
  }
}

// Two storeys of three walls in a row: 3000 long, 150 long (short), then 3000 turning along y.
TEST_F(ExampleAdjustment, AShortWallOfABuildingCollapsesOnEveryFloorAndLeavesASoundModel) {
  nlohmann::json joints = nlohmann::json::array();
  const int xy[4][2] = {{0, 0}, {3000, 0}, {3150, 0}, {3150, 3000}};
  for (int k = 0; k < 4; ++k) joints.push_back({{"id", 1001 + k}, {"x", xy[k][0]}, {"y", xy[k][1]}, {"support", true}});
  nlohmann::json grids = nlohmann::json::array(), walls = nlohmann::json::array();
  // Grids name joints, and walls name grids, by position from 1, not by id: k = 1 joins joints 2
  // and 3, x 3000 to 3150, the short wall.
  for (int k = 0; k < 3; ++k) {
    grids.push_back({{"id", 1101 + k}, {"i", k + 1}, {"j", k + 2}});
    walls.push_back({{"id", 1401 + k}, {"sect", 1}, {"grid", k + 1}});
  }
  const nlohmann::json document{
      {"format", "kvq-building-model"},
      {"version", 1},
      {"naturalFloors", {{{"std", 1}, {"height", 3000}, {"base", 0.0}}, {{"std", 1}, {"height", 3000}, {"base", 3.0}}}},
      {"wallSections", {{{"id", 1}, {"type", 1}, {"thickness", 200}, {"material", 6}}}},
      {"standardFloors", {{{"hostId", 1}, {"height", 3000}, {"joints", joints}, {"grids", grids}, {"walls", walls}}}}};
  kvqhost::BuildingModel model = kvqhost::ReadBuildingModelText(document.dump());
  model.projectName = L"demo";
  kvqhost::InstallBuildingModel(std::move(model), project.path());

  CPDataSS building;
  CurrentAnalysisData = &building;
  CPProcSS stages(&building);
  stages.LoadModel();
  // Three walls on each of two storeys; losing the short one on both leaves 4.
  ASSERT_EQ(building.walls.Size(), 6u);
  stages.ModelAdjust();

  EXPECT_EQ(building.walls.Size(), 4u);
  // The limit lies between 150 and 3000, so a long wall may change a little when its end node
  // merges.
  for (const auto& [id, wall] : building.walls) EXPECT_GT(wall.PlanLength(), 2000.0f) << "wall " << id;
  EXPECT_FALSE(stages.mergedNodes.empty());
  EXPECT_EQ(ModelFaults(building), "");
  CurrentAnalysisData = &store;
}

}  // namespace
}  // namespace mergetest
