// The PERFORM-3D model and its files for regular buildings of 15, 30 and 60 storeys, made directly
// as export models (ExportBuilding.h). Points, loads and wall beams are found
// through indexes, so the time per node stays flat: the time per node of the largest building
// stays within 1.5 times that of the smallest, or the benchmark exits 1.
//
//   kvq_perform3d_benchmark [bays-x bays-y]
#include "BenchSupport.h"
#include "ExportBuilding.h"

#include "core/ProcessState.h"
#include "export/perform3d/Perform3DFiles.h"
#include "export/perform3d/Perform3DModel.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <vector>

namespace {

using kvq::exporter::ExportModel;
using kvqbench::Building;

struct Run {
  int storeys = 0;
  std::size_t nodes = 0;
  double seconds = 0;
  double MicrosecondsPerNode() const { return seconds * 1e6 / static_cast<double>(nodes); }
};

Run Export(int storeys, int baysX, int baysY, const std::filesystem::path& folder) {
  const ExportModel source = Building(storeys, baysX, baysY);
  Run run;
  run.storeys = storeys;
  run.seconds = kvqbench::BestSeconds(
      [&] {
        using namespace kvq::perform3d;
        Perform3DModel model;
        AddPerform3DWalls(source, model);
        AddPerform3DFrames(source, model);
        AddPerform3DMasses(source, model);
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        if (!(WritePerform3DNodeFile(model, folder) && WritePerform3DWallFiles(model, folder) &&
              WritePerform3DFrameFiles(model, folder) && WritePerform3DMassFile(model, folder) &&
              WritePerform3DLoadFiles(model, folder)))
          std::exit(2);
        run.nodes = model.nodePoints.size();
      },
      3);
  return run;
}

}  // namespace

int main(int argc, char** argv) {
  const int baysX = argc > 2 ? std::atoi(argv[1]) : 20;
  const int baysY = argc > 2 ? std::atoi(argv[2]) : 20;
  if (baysX <= 1 || baysY <= 1) {
    std::fprintf(stderr, "usage: %s [bays-x bays-y]\n", argv[0]);
    return 2;
  }
  kvq::core::ResetProcessState();
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / "kvq_perform3d_benchmark";
  std::vector<Run> runs;
  for (int storeys : {15, 30, 60}) {
    runs.push_back(Export(storeys, baysX, baysY, folder));
    const Run& run = runs.back();
    std::printf("%2d storeys, %d x %d bays: %zu nodes in %.3f s, %.2f us per node\n", run.storeys, baysX, baysY,
                run.nodes, run.seconds, run.MicrosecondsPerNode());
  }
  std::filesystem::remove_all(folder);
  const double ratio = runs.back().MicrosecondsPerNode() / runs.front().MicrosecondsPerNode();
  return kvqbench::WithinBound("PERFORM-3D time per node, 60 against 15 storeys", ratio, 1.5) ? 0 : 1;
}
