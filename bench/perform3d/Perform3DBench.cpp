// The PERFORM-3D model and its files for regular buildings of 15, 30 and 60 storeys, made directly
// as export models (ExportBuilding.h). Points, loads and wall beams are found
// through indexes, so the time per node stays flat: the time per node of the largest building
// stays within 1.5 times that of the smallest, or the benchmark exits 1.
//
//   kvq_perform3d_benchmark [bays-x bays-y]
#include "BenchSupport.h"
#include "ExportBenchBuilding.h"

#include "export/perform3d/Perform3DFiles.h"
#include "export/perform3d/Perform3DModel.h"

#include <cstdlib>
#include <filesystem>

namespace {

using kvq::exporter::ExportModel;

kvqbench::ExportBenchRun Export(int storeys, int baysX, int baysY, const std::filesystem::path& folder) {
  const ExportModel source = kvqbench::ExportBenchBuilding(storeys, baysX, baysY);
  kvqbench::ExportBenchRun run;
  run.seconds = kvqbench::BestSeconds(
      [&] {
        using namespace kvq::perform3d;
        Perform3DModel model;
        BuildPerform3DModel(source, model);
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        if (!WritePerform3DFiles(model, folder)) std::exit(2);
        run.count = model.nodePoints.size();
      },
      3);
  return run;
}

}  // namespace

int main(int argc, char** argv) {
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / "kvq_perform3d_benchmark";
  const int status = kvqbench::RunExportBenchmark(argc, argv, "PERFORM-3D", "node", 1.5, [&folder](int storeys, int x, int y) {
    return Export(storeys, x, y, folder);
  });
  std::filesystem::remove_all(folder);
  return status;
}
