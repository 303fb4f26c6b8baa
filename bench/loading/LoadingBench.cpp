// Loading generated regular buildings of 15, 30 and 60 storeys into the analysis data store (the
// floor loader of the input stage), then analysing them (the search for nodes on grid lines and the
// cutting of members), and the time each takes per member built. Both are linear in the size of
// the building: the time per member of the largest building stays within 1.5 times that of the
// smallest, or the benchmark exits 1. With 33 x 33 bays the largest building has 200,000 members.
//
//   kvq_loading_benchmark [bays-x bays-y]
#include "BenchSupport.h"
#include "GeneratedProject.h"

#include "core/ProcessState.h"
#include "generation/driver/CPProcSS.h"
#include "model/DataStore.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace {

struct Run {
  int storeys = 0;
  std::size_t members = 0;
  double seconds = 0;
  double analysisSeconds = 0;
  double MicrosecondsPerMember(double time) const { return time * 1e6 / static_cast<double>(members); }
};

// The input stage's floor loader on the building, after what it needs of the host is read, and the
// model analysis after it.
Run LoadBuilding(const kvqbench::BuildingSize& size, const std::filesystem::path& folder) {
  kvq::core::ResetProcessState();
  CPDataSS store;
  CurrentAnalysisData = &store;
  CPProcSS pipeline(&store);
  kvqbench::PrepareGeneratedBuilding(size, folder, pipeline);
  const auto start = std::chrono::steady_clock::now();
  pipeline.LoadStructureModel();
  const auto loaded = std::chrono::steady_clock::now();
  const double seconds = std::chrono::duration<double>(loaded - start).count();
  Run run;
  run.members = store.columns.Size() + store.beams.Size() + store.braces.Size() + store.walls.Size();
  pipeline.AnalyseModel();
  run.analysisSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - loaded).count();
  run.storeys = size.storeys;
  run.seconds = seconds;
  CurrentAnalysisData = nullptr;
  return run;
}

}  // namespace

int main(int argc, char** argv) {
  kvqbench::BuildingSize size;
  size.baysX = 20;
  size.baysY = 20;
  if (!kvqbench::ReadBays(argc, argv, size)) return 2;
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / "kvq_loading_benchmark";
  std::filesystem::create_directories(folder);
  std::filesystem::current_path(folder);
  std::vector<Run> runs;
  for (int storeys : {15, 30, 60}) {
    size.storeys = storeys;
    runs.push_back(LoadBuilding(size, folder));
    const Run& run = runs.back();
    std::printf(
        "%2d storeys, %d x %d bays: %zu members loaded in %.3f s, %.2f us per member; analysed in %.3f s, "
        "%.2f us per member\n",
        run.storeys, size.baysX, size.baysY, run.members, run.seconds, run.MicrosecondsPerMember(run.seconds),
        run.analysisSeconds, run.MicrosecondsPerMember(run.analysisSeconds));
  }
  kvq::core::ResetProcessState();
  std::filesystem::current_path(std::filesystem::temp_directory_path());
  std::filesystem::remove_all(folder);
  const Run &small = runs.front(), &large = runs.back();
  const double ratio = large.MicrosecondsPerMember(large.seconds) / small.MicrosecondsPerMember(small.seconds);
  const double analysisRatio =
      large.MicrosecondsPerMember(large.analysisSeconds) / small.MicrosecondsPerMember(small.analysisSeconds);
  std::printf("loading time per member, 60 against 15 storeys: %.2f (bound 1.5)\n", ratio);
  std::printf("analysis time per member, 60 against 15 storeys: %.2f (bound 1.5)\n", analysisRatio);
  return ratio <= 1.5 && analysisRatio <= 1.5 ? 0 : 1;
}
