// The automatic wind of every floor, as the generation runs it with the wind log on, on generated
// buildings of 15, 30 and 60 storeys: the time per storey, the best of three runs each. The wind of
// a floor depends on its height, its tower and its own joints only, so the time per storey of the
// tallest stays within 1.5 times that of the lowest, or the benchmark exits 1.
//
//   kvq_auto_wind_benchmark [bays-x bays-y]
#include "BenchSupport.h"
#include "GeneratedProject.h"

#include "building/Parameters.h"
#include "core/ProcessState.h"
#include "generation/driver/CPProcSS.h"
#include "generation/driver/InputSources.h"
#include "model/DataStore.h"
#include "wind/SpecialWindData.h"

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <vector>

namespace {

constexpr const char* kLogFile = "kvqwindforce.txt";
constexpr int kWindwardCase = 101;  // the X wind

// The wind of a tall frame: the 2012 edition, terrain B, w0 = 0.45 kN/m², along-wind vibration
// with a period of 0.05 s per storey and 5 % damping, one height segment over the whole building
// with the shape factors of a rectangular plan, and the node-cloud method.
void SetWindParameters(int storeys) {
  kvqSetPvel(202, 0.45f);
  kvqSetPvel(201, 20102);
  kvqSetPvel(221, 22102);
  kvqSetPvel(203, 0.05f * static_cast<float>(storeys));
  kvqSetPvel(204, 0.05f * static_cast<float>(storeys));
  kvqSetPvel(205, 5.0f);
  kvqSetPvel(206, 1);
  for (int parameter : {207, 222, 216, 223, 251, 106}) kvqSetPvel(parameter, 0);
  kvqSetPvel(622, 0.0f);
  kvqSetPvel(212, 1);
  kvqSetPvelTable(213, std::vector<std::int32_t>{0, storeys});
  kvqSetPvelTable(214, std::vector<float>{0, 1, 0.8f, -0.5f, -0.7f});
  kvqSetPvelTable(252, std::vector<float>{0, 1, 0.8f, -0.5f, -0.7f});
  kvqSetPvel(603, 60302);
}

// The sum of the X forces of the windward case over every floor, and how many floors carry any.
struct WindTotals {
  double force = 0;
  int loadedFloors = 0;
};

WindTotals WindwardTotals(const SpecialWindData& data) {
  WindTotals totals;
  const auto found = data.NodeLoads.find(kWindwardCase);
  if (found == data.NodeLoads.end()) return totals;
  for (const auto& floor : found->second) {
    if (!floor.empty()) ++totals.loadedFloors;
    for (const auto& [joint, load] : floor) totals.force += load[0];
  }
  return totals;
}

// Seconds per storey of the automatic wind of a building of that many storeys, after the input
// stage's steps before it (the tower data and its analysis, the stored wind data). Negative when
// the run loaded fewer floors than the building has.
double SecondsPerStorey(kvqbench::BuildingSize size, const std::filesystem::path& folder) {
  kvq::core::ResetProcessState();
  CPDataSS store;
  CurrentAnalysisData = &store;
  CPProcSS pipeline(&store);
  kvqbench::PrepareGeneratedBuilding(size, folder, pipeline);
  SetWindParameters(size.storeys);
  kvq::gen::LoadTowerData();
  kvq::gen::AutoTowerAnalysis();
  kvq::gen::SaveTowerData();
  kvq::gen::LoadSpecialWind();
  const double seconds = kvqbench::BestSeconds([] { kvq::gen::AutoWindAllFloors(); }, 3);
  const WindTotals totals = WindwardTotals(*GetSpecialWind());
  const auto logBytes = std::filesystem::exists(kLogFile) ? std::filesystem::file_size(kLogFile) : 0;
  CurrentAnalysisData = nullptr;
  const double perStorey = seconds / size.storeys;
  std::printf("%2d storeys of %d x %d bays: %d floors loaded, X wind %.1f kN, log %ju bytes, %.3f s, %.2f ms per storey\n",
              size.storeys, size.baysX, size.baysY, totals.loadedFloors, totals.force, static_cast<std::uintmax_t>(logBytes),
              seconds, perStorey * 1e3);
  return totals.loadedFloors == size.storeys && logBytes > 0 ? perStorey : -1;
}

}  // namespace

int main(int argc, char** argv) {
  kvqbench::BuildingSize size;
  size.baysX = 20;
  size.baysY = 20;
  if (!kvqbench::ReadBays(argc, argv, size)) return 2;
  std::vector<double> perStorey;
  {
    const kvqbench::ScratchFolder folder("kvq_auto_wind_benchmark");
    for (int storeys : {15, 30, 60}) {
      size.storeys = storeys;
      perStorey.push_back(SecondsPerStorey(size, folder.Path()));
    }
    kvq::core::ResetProcessState();
  }
  for (double seconds : perStorey)
    if (seconds < 0) {
      std::fprintf(stderr, "a building did not get the wind of every storey\n");
      return 1;
    }
  return kvqbench::WithinBound("wind time per storey of 60 storeys over 15", perStorey.back() / perStorey.front(), 1.5)
             ? 0
             : 1;
}
