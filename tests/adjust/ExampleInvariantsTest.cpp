// The adjustment stage on the bundled examples leaves a sound model: no grid line is a point, every
// wall keeps three edges, and nothing names a node, grid line or member that is gone.
#include "NodeMergeFixture.h"

#include "building/HostModel.h"

#include <filesystem>

namespace mergetest {
namespace {

class ExampleAdjustment : public NodeMergeTest {
 protected:
  void Open(const char* name) {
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
    EXPECT_FALSE(example.gridLines.empty()) << name;
    EXPECT_EQ(ModelFaults(example), "") << name;
    CurrentAnalysisData = &store;
  }
}

}  // namespace
}  // namespace mergetest
