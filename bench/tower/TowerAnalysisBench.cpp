// The automatic tower analysis of generated buildings of 15, 30 and 60 storeys (with the tower
// areas searched on every floor): the time per storey, the best of three runs each. The time per
// storey of the tallest stays within 1.5 times that of the lowest, or the benchmark exits 1.
//
//   kvq_tower_analysis_benchmark [bays-x bays-y]
#include "BenchSupport.h"
#include "BuildingGenerator.h"

#include "building/HostModel.h"
#include "building/ModelReader.h"
#include "building/ModelRelationData.h"
#include "building/Parameters.h"
#include "core/ProcessState.h"
#include "tower/Tower.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>

namespace {

// Seconds per storey of the analysis of a building of that many storeys.
double SecondsPerStorey(int storeys, int baysX, int baysY, const std::filesystem::path& folder) {
  kvq::core::ResetProcessState();
  kvqbench::BuildingSize size;
  size.storeys = storeys;
  size.baysX = baysX;
  size.baysY = baysY;
  kvqhost::BuildingModel model = kvqhost::ReadBuildingModelText(kvqbench::GenerateBuilding(size));
  model.projectName = L"bench";
  kvqhost::InstallBuildingModel(std::move(model), folder);
  Get()->ReadModel();
  kvqSetPvel(626, 1);
  std::size_t towers = 0;
  const double seconds = kvqbench::BestSeconds(
      [&] {
        StructureTowerInfo::CPTowPre data;
        data.AutoTowerAnalysis();
        towers = 0;
        for (const auto& floor : data.m_vFlrTow) towers += floor.size();
      },
      3);
  const double perStorey = seconds / storeys;
  std::printf("%2d storeys of %d x %d bays: %4zu tower floors, %.3f s, %.2f ms per storey\n", storeys, baysX, baysY,
              towers, seconds, perStorey * 1e3);
  return perStorey;
}

}  // namespace

int main(int argc, char** argv) {
  const int baysX = argc > 2 ? std::atoi(argv[1]) : 12;
  const int baysY = argc > 2 ? std::atoi(argv[2]) : 12;
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / "kvq_tower_analysis_benchmark";
  std::filesystem::create_directories(folder);
  std::filesystem::current_path(folder);
  const double low = SecondsPerStorey(15, baysX, baysY, folder);
  SecondsPerStorey(30, baysX, baysY, folder);
  const double tall = SecondsPerStorey(60, baysX, baysY, folder);
  kvq::core::ResetProcessState();
  std::filesystem::current_path(std::filesystem::temp_directory_path());
  std::filesystem::remove_all(folder);
  return kvqbench::WithinBound("analysis time per storey of 60 storeys over 15", tall / low, 1.5) ? 0 : 1;
}
