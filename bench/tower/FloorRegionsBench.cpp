// The floor regions of generated one-storey buildings of 10 x 10, 20 x 20 and 40 x 40 bays: the time
// per joint of ComputeFloorRegions, the best of three runs each. The time per joint of the largest
// stays within twice that of the smallest, or the benchmark exits 1.
//
//   kvq_floor_regions_benchmark
#include "BenchSupport.h"
#include "BuildingGenerator.h"

#include "building/HostModel.h"
#include "building/ModelReader.h"
#include "building/ModelRelationData.h"
#include "core/ProcessState.h"
#include "tower/Tower.h"

#include <cstdio>
#include <filesystem>

namespace {

// Seconds per joint of the regions of standard floor 1 of a building of bays x bays.
double SecondsPerJoint(int bays, const std::filesystem::path& folder) {
  kvq::core::ResetProcessState();
  kvqbench::BuildingSize size;
  size.storeys = 1;
  size.baysX = bays;
  size.baysY = bays;
  kvqhost::BuildingModel model = kvqhost::ReadBuildingModelText(kvqbench::GenerateBuilding(size));
  model.projectName = L"bench";
  kvqhost::InstallBuildingModel(std::move(model), folder);
  Get()->ReadModel();
  Get()->ReadFlr(1);
  const std::size_t joints = Get()->joints.size();
  std::size_t regions = 0;
  const double seconds = kvqbench::BestSeconds(
      [&] {
        kvq::tower::FloorRegionBuilder builder;
        regions = static_cast<std::size_t>(builder.ComputeFloorRegions().list[0]);
      },
      3);
  const double perJoint = seconds / static_cast<double>(joints);
  std::printf("%2d x %2d bays: %5zu joints, %5zu regions, %.3f ms, %.2f us per joint\n", bays, bays, joints, regions,
              seconds * 1e3, perJoint * 1e6);
  return perJoint;
}

}  // namespace

int main() {
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / "kvq_floor_regions_benchmark";
  std::filesystem::create_directories(folder);
  std::filesystem::current_path(folder);
  const double small = SecondsPerJoint(10, folder);
  SecondsPerJoint(20, folder);
  const double large = SecondsPerJoint(40, folder);
  kvq::core::ResetProcessState();
  std::filesystem::current_path(std::filesystem::temp_directory_path());
  std::filesystem::remove_all(folder);
  return kvqbench::WithinBound("time per joint of 40 x 40 bays over 10 x 10", large / small, 2.0) ? 0 : 1;
}
